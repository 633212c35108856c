#pragma once
// Applies checked actions to checked groups of one element kind (the scenarios frame embeds it
// to add operations instead).
#include <QFrame>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QToolButton;
class TControlGUI;
class TFormMostrarAccion;
class TFormMostrarGrupo;

class TFrameCrearOperacion : public QFrame {
    Q_OBJECT
public:
    explicit TFrameCrearOperacion(TServiciosInterfaz& servicios, QWidget* padre = nullptr);

    // Kinds, the first chosen, and its groups and actions, all unchecked.
    void Inicializar();
    std::vector<std::string> GruposMarcados() const;
    std::vector<std::string> AccionesMarcadas() const;
    // The button's caption and what it does instead of applying the actions.
    void SetEjecutar(const std::string& Texto, std::function<void()> Accion);

private:
    void LlenarListas();
    void ActualizarChecksGrupos();
    void ActualizarChecksAcciones();
    void MostrarGrupo();
    void MostrarAccion();
    void BtnEjecutarOperacionClick();

    TServiciosInterfaz& servicios_;
    TControlGUI& gui_;
    std::function<void()> ejecutar_;
    QComboBox* ComboBoxTipoElemento;
    QListWidget* CheckListBoxGrupos;
    QCheckBox* CheckBoxSeleccionarTodosGrupos;
    QCheckBox* CheckBoxSoltarTodosGrupos;
    QListWidget* CheckListBoxAcciones;
    QCheckBox* CheckBoxSeleccionarTodosAcciones;
    QCheckBox* CheckBoxSoltarTodosAcciones;
    QToolButton* BtnEjecutarOperacion;
    TFormMostrarGrupo* formMostrarGrupo_ = nullptr;    //!< made on first use, owned by the frame
    TFormMostrarAccion* formMostrarAccion_ = nullptr;  //!< made on first use, owned by the frame
};
