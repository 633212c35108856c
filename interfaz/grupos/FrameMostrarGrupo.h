#pragma once
// Shows one group at a time (description, numbered members, a short description of the member
// under the cursor), and deletes and renames groups.
#include <QFrame>
#include <string>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TControlGUI;
class TStringGrid;

class TFrameMostrarGrupo : public QFrame {
    Q_OBJECT
public:
    explicit TFrameMostrarGrupo(TServiciosInterfaz& servicios, QWidget* padre = nullptr);

    // Every group in the list, the first chosen and shown.
    void Inicializar();
    void Refrescar();
    void MostrarGrupo();
    QComboBox& Grupos() { return *ComboBoxGrupo; }

private:
    // The member in that row of the grid, or the empty description outside the members.
    void DescribirElemento(int columna, int fila);
    void Vaciar();
    void BitBtnEliminarClick();
    void BitBtnCambiarNombreGrupoClick();

    TServiciosInterfaz& servicios_;
    TControlGUI& gui_;
    std::string tipo_;  //!< kind of the group shown, used to describe its members
    QComboBox* ComboBoxGrupo;
    QLabel* LabelDescripcionGrupoActual;
    QLabel* LabelElementos;
    TStringGrid* StringGridElementos;
    QGroupBox* GroupBoxDescripcion;
    QPlainTextEdit* MemoDescripcionElemento;
    QPushButton* BitBtnEliminar;
    QPushButton* BitBtnCambiarNombreGrupo;
};
