#pragma once
// Titled check list with two boxes that check or release every entry; frames embed it to
// choose series, pipes, nodes and variables.
#include <QFrame>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class TListaGenerica;

class TFrameListaChequeoGenerica : public QFrame {
    Q_OBJECT
public:
    explicit TFrameListaChequeoGenerica(QWidget* padre = nullptr);

    // Title, then the strings in order, unchecked and without object.
    void CargarStrings(const std::string& titulo, const std::vector<std::string>& textos);
    // Title, then the items' IDs in cursor order, each entry with its item as object.
    void CargarLista(const std::string& titulo, TListaGenerica& lista);
    std::vector<std::string> GetMarcados() const;
    // The two boxes show the list's state (an empty list counts as all checked).
    void ActualizarSelecciones();
    void SeleccionarTodos();
    void SoltarTodos();

    QListWidget& Lista() { return *CheckListBoxLista; }

public slots:
    void CheckListBoxListaClick() { ActualizarSelecciones(); }
    void CheckBoxSeleccionarTodosClick();
    void CheckBoxSoltarTodosClick();

private:
    void Cargar(const std::string& titulo);

    QLabel* LabelTitulo;
    QListWidget* CheckListBoxLista;
    QFrame* PanelSelecciones;
    QCheckBox* CheckBoxSeleccionarTodos;
    QCheckBox* CheckBoxSoltarTodos;
};
