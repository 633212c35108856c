#pragma once
// What the map shows of one element family: the variable and its unit, labels, colours, the
// scale window, and whether labels show IDs or values.
#include <QGroupBox>
#include <string>

class QCheckBox;
class QComboBox;
class QRadioButton;
class TListaGenerica;

class TFrameVisualizacionPropiedad : public QGroupBox {
    Q_OBJECT
public:
    explicit TFrameVisualizacionPropiedad(QWidget* padre = nullptr);

    // Both lists filled, their first entries selected; "Id" on when MostrarId, else "Valor".
    void Configurar(TListaGenerica& Variables, TListaGenerica& Unidades, bool MostrarId, bool Escala, bool Colores,
                    bool Etiqueta);
    void CargarVariables(TListaGenerica& Lista);
    void CargarUnidades(TListaGenerica& Lista);
    // Selects the entry equal to the text; none: no change.
    void SetVariable(const std::string& Texto);
    void SetUnidad(const std::string& Texto);
    std::string GetVariable() const;
    std::string GetUnidad() const;
    bool GetEtiqueta() const;
    bool GetColores() const;
    bool GetEscala() const;
    bool GetMostrarId() const;

signals:
    // The user chose a variable.
    void variableElegida();

private:
    QComboBox* ComboBoxVariables;
    QComboBox* ComboBoxUnidades;
    QCheckBox* CheckBoxEtiqueta;
    QCheckBox* CheckBoxColores;
    QCheckBox* CheckBoxEscala;
    QRadioButton* RadioButtonId;
    QRadioButton* RadioButtonValor;
};
