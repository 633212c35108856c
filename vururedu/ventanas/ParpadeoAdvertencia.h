#pragma once
// Blinking of the decimal-separator warning of the group menus: on each timer tick the labels
// are shown while the counter grows by the interval, and hidden (counter back to 0) once it
// reaches three intervals; so they are visible for three ticks and hidden for one.
namespace vururedu {

class TParpadeoAdvertencia {
public:
    explicit TParpadeoAdvertencia(int intervalo) : intervalo_(intervalo) {}

    // One tick; answers whether the labels are visible afterwards.
    bool Tick();

    int Intervalo() const { return intervalo_; }
    int Contador() const { return contador_; }

private:
    int intervalo_;
    int contador_ = 0;
};

}  // namespace vururedu
