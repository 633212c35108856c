#pragma once
// Progress model that long calculations advance once per unit of work; the interface
// subclasses it to move a progress bar.

class TModeloProgresoProceso {
public:
    virtual ~TModeloProgresoProceso() = default;
    virtual int GetPaso() const { return paso_; }
    virtual void Avanzar() { ++paso_; }
    virtual void Reiniciar() { paso_ = 1; }

private:
    int paso_ = 1;
};
