#pragma once
// Base of the calculator windows: groups of captioned edits with their unit combos, the fluid
// choice, read-only result fields, the status label, reading the edits by name, loading a
// worked example and writing an answer back.
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <optional>
#include <string>
#include <vector>

#include "interfaz/servicios/ServiciosInterfaz.h"
#include "vururedu/ventanas/DatosTuberias.h"
#include "vururedu/ventanas/EsquemaTuberia.h"
#include "vururedu/ventanas/ReglasCalculadora.h"

namespace vururedu {

class TFormCalculadora : public QDialog {
    Q_OBJECT
public:
    TFormCalculadora(TServiciosInterfaz& servicios, QWidget* padre, const char* clase, const QString& titulo);

    QLineEdit& Edit(const std::string& nombre) const;
    QComboBox& Combo(const std::string& nombre) const;
    // A value as typed with the unit selected in its combo.
    TDato Dato(double valor, const std::string& combo) const;
    // An edit's text with the unit of its combo (none when no combo is named).
    TCampoTexto Campo(const char* edit, const char* combo = nullptr) const;
    std::string Unidad(const char* combo) const { return Combo(combo).currentText().toStdString(); }

protected:
    // The window (or one of its pages) in two columns of groups over a row of buttons.
    struct TColumnas {
        QVBoxLayout& izquierda;
        QVBoxLayout& derecha;
        QHBoxLayout& botones;
    };
    static TColumnas DosColumnas(QWidget& pagina);
    // The group with the picture of the problem, in the column.
    static void AgregarMuestra(QVBoxLayout& columna, const QString& titulo, TEsquemaTuberia::TTipo tipo);
    // A group whose rows are caption, edit and (optionally) unit combo or unit label.
    QGridLayout& NuevoGrupo(QWidget& padre, const QString& titulo, QGroupBox** grupo = nullptr);
    QLineEdit& AgregarDato(QGridLayout& grupo, const QString& titulo, const char* edit, const char* combo = nullptr,
                           const std::string& cantidad = "", const QString& pista = {});
    // A caption and a unit combo alone (units of a grid's columns).
    QComboBox& AgregarUnidad(QGridLayout& grupo, const QString& titulo, const char* combo, const std::string& cantidad);
    // The fluid combo with density and viscosity and their unit combos (three rows).
    void AgregarFluido(QGridLayout& grupo, const char* unidadDensidad = "UntDensidad",
                       const char* unidadViscosidad = "UntViscosidad");
    QLineEdit& AgregarResultado(QGridLayout& grupo, const QString& titulo, const char* edit, const QString& unidad);
    QLabel& AgregarEstado(QLayout& disposicion);

    // Every showing (FormShow) prepares the controls; a failure is shown, not raised.
    void showEvent(QShowEvent* evento) override;
    // Result fields coloured, unit lists and fluid list filled, the fluid's values written.
    void PrepararControles();
    // Density and viscosity of the fluid selected in cmbFluido.
    void AplicarFluido();
    // Selects the example's fluid (filling density and viscosity), then writes its values and units.
    void CargarEjemplo(const TEjemplo& ejemplo);

    // Reads the named edits; a field that is not a number is told as "Error en el dato: " +
    // its description, and nothing is answered.
    std::optional<std::vector<double>> LeerCampos(const std::vector<std::string>& nombres,
                                                  const std::vector<std::string>& descripciones);
    void EscribirResultados(const std::vector<std::string>& textos);
    // Result texts and message boxes of an answer.
    void MostrarRespuesta(const TRespuestaCalculadora& respuesta);

    TServiciosInterfaz& servicios_;
    QLabel* estado_ = nullptr;

private:
    // A unit combo filled with the quantity's list at every showing.
    QComboBox& NuevasUnidades(QWidget& padre, const char* combo, const std::string& cantidad);

    std::vector<std::pair<QComboBox*, std::string>> unidades_;  // unit combos and their quantity
    std::vector<QLineEdit*> resultados_;
    QComboBox* unidadDensidad_ = nullptr;
    QComboBox* unidadViscosidad_ = nullptr;
};

}  // namespace vururedu
