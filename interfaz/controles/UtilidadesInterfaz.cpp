/*
 * Moves texts and items between the model's cursor lists and Qt widgets. The box fills walk the
 * caller's list with First, Eof and Next, which leaves its cursor at the end. Entries filled with
 * their item carry its plain pointer under Qt::UserRole, and GetObjeto reads it back. The widget
 * does not own that item, so it must outlive every use of the pointer. Entries filled from texts
 * or IDs alone carry no pointer.
 */
#include "interfaz/controles/UtilidadesInterfaz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <algorithm>

#include "interfaz/controles/StringGrid.h"
#include "interfaz/controles/UtilidadesStringGrid.h"
#include "interfaz/controles/ValoresCelda.h"
#include "logica/utilidades/ListaGenerica.h"
#include "logica/utilidades/NalvoError.h"

namespace {

bool AlgunoEnEstado(const QListWidget& lista, Qt::CheckState estado) {
    for (int i = 0; i < lista.count(); ++i)
        if (lista.item(i)->checkState() == estado) return true;
    return false;
}

void MarcarEnEstado(QListWidget& lista, Qt::CheckState estado) {
    // Silences the widget's signals so that a handler of check changes does not run once per entry
    // on a half-marked list. The view still repaints, as it listens to the model. Whatever depends
    // on the checks must be refreshed by the caller.
    const QSignalBlocker bloqueo(lista);
    for (int i = 0; i < lista.count(); ++i) lista.item(i)->setCheckState(estado);
}

QListWidgetItem* AgregarEntrada(QListWidget& lista, const std::string& texto) {
    auto* entrada = new QListWidgetItem(QString::fromStdString(texto));
    entrada->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    // Qt draws a check box just for entries that have a check state, so the flag alone is not
    // enough. Setting it before the entry joins the list also avoids a change signal.
    entrada->setCheckState(Qt::Unchecked);
    lista.addItem(entrada);
    return entrada;
}

// Counts UTF-16 units instead of UTF-8 bytes: "año" gives 3, while its std::string holds 4 bytes.
int Longitud(const std::string& texto) { return static_cast<int>(QString::fromStdString(texto).size()); }

std::vector<std::string> IDsDe(TListaGenerica& items) {
    std::vector<std::string> ids;
    for (items.First(); !items.Eof(); items.Next()) ids.push_back(items.GetActual()->GetID());
    return ids;
}

}  // namespace

std::vector<std::string> TUtilidadesInterfaz::GetMarcados(const QListWidget& lista) {
    std::vector<std::string> marcados;
    for (int i = 0; i < lista.count(); ++i)
        if (lista.item(i)->checkState() == Qt::Checked) marcados.push_back(lista.item(i)->text().toStdString());
    return marcados;
}

// Looks for a counterexample, so the scan stops at the first unchecked entry.
bool TUtilidadesInterfaz::TodosMarcados(const QListWidget& lista) { return !AlgunoEnEstado(lista, Qt::Unchecked); }

bool TUtilidadesInterfaz::NingunoMarcado(const QListWidget& lista) { return !AlgunoEnEstado(lista, Qt::Checked); }

void TUtilidadesInterfaz::MarcarTodos(QListWidget& lista) { MarcarEnEstado(lista, Qt::Checked); }

void TUtilidadesInterfaz::DesmarcarTodos(QListWidget& lista) { MarcarEnEstado(lista, Qt::Unchecked); }

void TUtilidadesInterfaz::ActualizarChecksTodosNinguno(const QListWidget& lista, QCheckBox& todos, QCheckBox& ninguno) {
    const bool todosMarcados = TodosMarcados(lista);
    todos.setChecked(todosMarcados);
    // An empty box passes both tests. "All" takes precedence there, so the two boxes are never
    // both set on.
    ninguno.setChecked(!todosMarcados && NingunoMarcado(lista));
}

void TUtilidadesInterfaz::LlenarCheckListStrings(QListWidget& lista, const std::vector<std::string>& textos) {
    AgregarACheckList(lista, textos);
}

void TUtilidadesInterfaz::LlenarCheckListLista(QListWidget& lista, TListaGenerica& items) {
    for (items.First(); !items.Eof(); items.Next()) {
        TItem* item = items.GetActual();
        // The pointer is stored as void* from a TItem*, the exact type GetObjeto casts back to.
        // Storing it from another type of pointer could yield a wrong address.
        AgregarEntrada(lista, item->GetID())->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(item)));
    }
}

int TUtilidadesInterfaz::AgregarACheckList(QListWidget& lista, const std::vector<std::string>& textos) {
    // Starting at -1 tells "no texts" apart from "only empty texts", which gives 0. Entries
    // already in the box are not measured.
    int mayor = -1;
    for (const std::string& texto : textos) {
        AgregarEntrada(lista, texto);
        mayor = std::max(mayor, Longitud(texto));
    }
    return mayor;
}

int TUtilidadesInterfaz::AgregarIDsCheckList(QListWidget& lista, TListaGenerica& items) {
    return AgregarACheckList(lista, IDsDe(items));
}

int TUtilidadesInterfaz::GetIndiceEnY(const QListWidget& lista, int /*x*/, int y) {
    if (lista.count() == 0) return -1;
    // The first row's height stands for every row, and y is measured from the first entry with no
    // scroll offset added. With 18-pixel rows and 3 entries, y = 40 gives 2 and y = 54 gives -1.
    return IndiceEnY(y, lista.sizeHintForRow(0), lista.count());
}

TItem* TUtilidadesInterfaz::GetObjeto(const QListWidgetItem& entrada) {
    // An entry without stored data yields an invalid variant, whose void* value is null.
    return static_cast<TItem*>(entrada.data(Qt::UserRole).value<void*>());
}

void TUtilidadesInterfaz::LimpiarGrid(TStringGrid& grid) { UtilidadesStringGrid::LimpiarGrilla(grid); }

void TUtilidadesInterfaz::CopiarGridPortapapeles(const TStringGrid& grid, IServicioPortapapeles& portapapeles) {
    UtilidadesStringGrid::CopiarAlPortapapeles(grid, portapapeles);
}

void TUtilidadesInterfaz::SeleccionarEnCombo(QComboBox& combo, const std::string& texto) {
    const int indice = combo.findText(QString::fromStdString(texto), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Passing the -1 of a failed search on to the combo would clear its selection.
    if (indice >= 0) combo.setCurrentIndex(indice);
}

void TUtilidadesInterfaz::GetSeleccionado(const QListWidget& lista, std::string& texto) {
    const auto seleccionados = GetSeleccionados(lista);
    texto = seleccionados.empty() ? "" : seleccionados.front();
}

void TUtilidadesInterfaz::SeleccionarEnLista(QListWidget& lista, const std::string& texto) {
    for (int i = 0; i < lista.count(); ++i)
        if (lista.item(i)->text().toStdString() == texto) return lista.item(i)->setSelected(true);
}

void TUtilidadesInterfaz::QuitarDeLista(QListWidget& lista, const std::vector<std::string>& textos) {
    // Runs backwards because a removal shifts the later entries down: going forwards, removing
    // entry 2 would move entry 3 into its place and skip it. takeItem hands the entry over to the
    // caller, hence the delete.
    for (int i = lista.count() - 1; i >= 0; --i)
        if (std::find(textos.begin(), textos.end(), lista.item(i)->text().toStdString()) != textos.end())
            delete lista.takeItem(i);
}

void TUtilidadesInterfaz::LlenarComboStrings(QComboBox& combo, const std::vector<std::string>& textos) {
    combo.clear();
    AgregarACombo(combo, textos);
}

void TUtilidadesInterfaz::LlenarComboLista(QComboBox& combo, TListaGenerica& items) {
    LlenarComboStrings(combo, IDsDe(items));
}

void TUtilidadesInterfaz::AgregarACombo(QComboBox& combo, const std::vector<std::string>& textos) {
    for (const std::string& texto : textos) combo.addItem(QString::fromStdString(texto));
    // Qt picks the first entry by itself just when the combo was empty. This line also moves an
    // existing selection back to entry 0, and a combo still empty gets -1.
    combo.setCurrentIndex(combo.count() > 0 ? 0 : -1);
}

void TUtilidadesInterfaz::AgregarALista(QListWidget& lista, const std::vector<std::string>& textos) {
    for (const std::string& texto : textos) lista.addItem(QString::fromStdString(texto));
}

void TUtilidadesInterfaz::LlenarListBoxLista(QListWidget& lista, TListaGenerica& items) {
    for (items.First(); !items.Eof(); items.Next()) {
        TItem* item = items.GetActual();
        auto* entrada = new QListWidgetItem(QString::fromStdString(item->GetID()));
        // The pointer is attached before the entry is added, so slots that run on insertion
        // already find it.
        entrada->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(item)));
        lista.addItem(entrada);
    }
}

int TUtilidadesInterfaz::AgregarIDsListBox(QListWidget& lista, TListaGenerica& items) {
    // The IDs are kept so that one walk of the list serves both the filling and the measuring.
    const auto ids = IDsDe(items);
    AgregarALista(lista, ids);
    int mayor = -1;
    for (const std::string& id : ids) mayor = std::max(mayor, Longitud(id));
    return mayor;
}

std::vector<std::string> TUtilidadesInterfaz::GetItemsLista(const QListWidget& lista) {
    std::vector<std::string> textos;
    for (int i = 0; i < lista.count(); ++i) textos.push_back(lista.item(i)->text().toStdString());
    return textos;
}

std::vector<std::string> TUtilidadesInterfaz::GetSeleccionados(const QListWidget& lista) {
    std::vector<std::string> textos;
    // Scanning by position gives the box's order, whatever order the user clicked in.
    // GetSeleccionado relies on this to answer the topmost entry.
    for (int i = 0; i < lista.count(); ++i)
        if (lista.item(i)->isSelected()) textos.push_back(lista.item(i)->text().toStdString());
    return textos;
}

void TUtilidadesInterfaz::LoadToGrid(TListaGenerica* lista, TStringGrid& grid) {
    if (!lista) throw NalvoError("[LoadToGrid]: La lista es NULA!");
    const int n = lista->Count();
    // The grid is sized before any write because SetCelda drops cells outside the counts. With 3
    // items it gets 4 rows, the titles in row 0.
    grid.SetColCount(2);
    grid.SetRowCount(n + 1);
    grid.SetFixedCols(1);
    grid.SetFixedRows(n > 0 ? 1 : 0);
    grid.SetCelda(0, 0, "Index");
    grid.SetCelda(1, 0, "ID");
    for (int r = 1; r <= n; ++r) {
        grid.SetCelda(0, r, std::to_string(r));
        // List positions count from 1 and the titles take row 0, so r serves as both position and
        // grid row. The list's cursor moves with each call.
        grid.SetCelda(1, r, lista->MoveTo(r)->GetID());
    }
}
