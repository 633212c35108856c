#pragma once
// "Editar Vertices": moves, adds and removes the vertices of the pipes that have them. Every
// change reaches the model at once; the map is redrawn when the window closes.
#include <QDialog>
#include <string>

class IServicioMensajes;
class QComboBox;
class QLineEdit;
class QListWidget;
class TControlGUI;

class TFormEditarVertice : public QDialog {
    Q_OBJECT
public:
    TFormEditarVertice(IServicioMensajes& Mensajes, QWidget* Duenio);

    // The pipes with vertices, the first shown; with none the window closes and "No hay tubos con
    // vértices." is raised.
    void Inicializar();
    void done(int Resultado) override;

private:
    void MostrarTubo();
    // The vertex at that row of the list becomes current and its coordinates are shown.
    void MostrarVertice(int Fila);
    void EscribirVertice();
    void BtnAgregarVerticeClick();
    void BtnQuitarVerticeClick();
    void LlenarVertices();
    std::string TuboActual() const;

    TControlGUI& gui_;
    IServicioMensajes& mensajes_;
    int actual_ = -1;  //!< row of the current vertex in the list

    QComboBox* CmbBoxTuboIDs;
    QListWidget* LstBoxVertices;
    QLineEdit* EditX;
    QLineEdit* EditY;
    QLineEdit* EditZ;
};
