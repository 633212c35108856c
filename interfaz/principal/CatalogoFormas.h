#pragma once
// The forms the main window's buttons open: which button opens which form class, how the form
// is created and shown, over the launcher's window catalogue. A form is wired in by one call to
// Registrar; the button of a form that is not registered stays disabled.
#include <QDialog>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "vururedu/ventanas/CatalogoVentanas.h"

struct TEntradaForma {
    vururedu::TEntradaMenu entrada;  //!< button, its caption, the form class, creation, modal
    bool registrar;                  //!< writes an interface-log line first
    bool redibujar;                  //!< redraws the map after a modal showing
    bool exigida = true;             //!< the button does nothing without the form
};

class TCatalogoFormas {
public:
    // Runs before each showing with the form and the command's text (a file for some forms).
    using TPreparacion = std::function<void(QDialog& Forma, const std::string& Argumento)>;

    // The buttons of the main window that open forms, tab by tab.
    static const std::vector<TEntradaForma>& Entradas();
    static const TEntradaForma* Entrada(const std::string& Control);

    void Registrar(const std::string& Clase, vururedu::TCatalogoVentanas::TFabrica Fabrica,
                   TPreparacion Preparar = {});
    bool Disponible(const std::string& Clase) const { return ventanas_.Disponible(Clase); }
    // The hidden forms the program makes at start-up, one of each class, kept as the
    // process-wide instances.
    void CrearInstancias(const std::vector<std::string>& Clases, QWidget& Propietario);
    QDialog* Instancia(const std::string& Clase) const { return ventanas_.Instancia(Clase); }
    // The form of the entry, created as it says and prepared; owned by the propietario.
    QDialog& Forma(const TEntradaForma& Entrada, QWidget& Propietario, const std::string& Argumento = {});

private:
    vururedu::TCatalogoVentanas ventanas_;
    std::map<std::string, TPreparacion> preparaciones_;
};
