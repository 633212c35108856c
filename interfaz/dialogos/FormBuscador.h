#pragma once
// "Buscador": finds an element by kind and ID and has the GUI controller put its blinking marker
// on it; also sets the marker's look and blinking period. One for the whole run, not modal.
#include <QWidget>
#include <string>

class IServicioMensajes;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class TControlGUI;

class TFormBuscador : public QWidget {
    Q_OBJECT
public:
    TFormBuscador(IServicioMensajes& Mensajes, QWidget* Duenio);
    // The one search window, made on the first call with that owner.
    static TFormBuscador& GetInstance(IServicioMensajes& Mensajes, QWidget* Duenio);

    // The lists, no element located, and the marker's look and period back to their defaults.
    void Inicializar();
    // The kinds again (the first selected), its IDs (none selected, so the marker is hidden) and
    // the period and size shown.
    void CargarIDs();

protected:
    void closeEvent(QCloseEvent* Evento) override;

private:
    void CmbBoxElementosChange();
    void LlenarIDs();
    // Locates the ID selected in the list; none: hides the marker.
    void LocalizarSeleccionado();
    void Localizar(const std::string& ID);
    void EditTiempoChange();
    void TamaApuntadorChange();
    void BtnAceptarClick();
    void Conectar();

    TControlGUI& gui_;
    IServicioMensajes& mensajes_;
    double x_ = 0, y_ = 0;  //!< the last located element; kNinguna while none

    QComboBox* CmbBoxElementos;
    QListWidget* LstBoxIDs;
    QComboBox* CmbClCentral;
    QComboBox* CmbBoxClAlrededor;
    QCheckBox* CkBoxGradiente;
    QLineEdit* EditTiempo;
    QComboBox* CmbBoxForma;
    QLineEdit* TamaApuntador;
};
