#pragma once
// Borderless popup in which the user types a clock time "hh:mm" in place of a time field.
#include <QDialog>
#include <optional>
#include <string>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QLineEdit;
class QPushButton;

class TFormHora : public QDialog {
    Q_OBJECT
public:
    TFormHora(TServiciosInterfaz& servicios, QWidget* duenio);

    // Shows a popup at the screen point (izquierda, arriba) starting on the text (empty: the
    // empty mask) and answers the time accepted by "Listo", in the shape of GetHora; nothing when
    // the popup was closed otherwise (Escape), so the caller keeps its field.
    static std::optional<std::string> PedirHora(TServiciosInterfaz& servicios, QWidget* duenio, const std::string& inicial,
                                 int izquierda, int arriba);

    // Two hour characters (the first may be blank), ':', two minute characters; "  :  " when empty.
    std::string GetHora() const;

private:
    // "Listo": closes on a valid clock time; otherwise shows "Hora no válida" and stays.
    void BitBtn1Click();

    TServiciosInterfaz& servicios_;
    QLineEdit* txtHora;
    QPushButton* BitBtn1;
};
