#pragma once
// Asks the ID, description and element kind of the group a zone drawn on the map makes. It
// counts as cancelled unless "Crear" succeeded.
#include <QDialog>
#include <string>

class IServicioMensajes;
class QComboBox;
class QLineEdit;

class TFormGrupoZona : public QDialog {
    Q_OBJECT
public:
    TFormGrupoZona(IServicioMensajes& Mensajes, QWidget* Duenio);
    // The element kinds of the network in the kind box, the first chosen; cancelled.
    void Inicializar();
    bool GetCancelado() const { return cancelado_; }
    const std::string& GetId() const { return id_; }
    const std::string& GetDescripcion() const { return descripcion_; }
    const std::string& GetTipo() const { return tipo_; }

private:
    void Crear();

    IServicioMensajes& mensajes_;
    QLineEdit* EditId;
    QLineEdit* EditDescripcion;
    QComboBox* CmbTipo;
    bool cancelado_ = true;
    std::string id_, descripcion_, tipo_;
};
