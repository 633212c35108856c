#pragma once
// A radio group whose options each have a picture beside the group; only the picture of the
// checked option is visible.
#include <QGroupBox>
#include <vector>

class QButtonGroup;
class QLabel;
class QRadioButton;

class TOpcionesConImagen : public QWidget {
    Q_OBJECT
public:
    struct TOpcion {
        const char* nombre;
        const char* titulo;
        const char* imagen;
    };
    TOpcionesConImagen(const char* Titulo, const std::vector<TOpcion>& Opciones, QWidget* Padre);

    // Index of the checked option, -1 for none.
    int Elegida() const;
    void Elegir(int Indice);
    // Only the checked option's picture shows; with none checked nothing changes.
    void MostrarImagen();
    QRadioButton* Opcion(int Indice) const { return radios_[Indice]; }

signals:
    void elegida(int Indice);
    void dobleClic(int Indice);

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    QButtonGroup* grupo_;
    std::vector<QRadioButton*> radios_;
    std::vector<QLabel*> imagenes_;
};
