#pragma once
// Routines that fill combo boxes, list boxes, check-list boxes and string grids from the model's
// lists and read the user's choices back (a check-list box is a QListWidget of checkable
// entries, a list box one of selectable entries). No state.
#include <string>
#include <vector>

class IServicioPortapapeles;
class QCheckBox;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class TItem;
class TListaGenerica;
class TStringGrid;

class TUtilidadesInterfaz {
public:
    // Texts of the checked entries, in order.
    static std::vector<std::string> GetMarcados(const QListWidget& lista);
    // Yes when no entry is unchecked (an empty box too).
    static bool TodosMarcados(const QListWidget& lista);
    // Yes when no entry is checked (an empty box too).
    static bool NingunoMarcado(const QListWidget& lista);
    static void MarcarTodos(QListWidget& lista);
    static void DesmarcarTodos(QListWidget& lista);
    // All checked: "all" on, "none" off; none checked (and at least one entry): "all" off,
    // "none" on; otherwise both off.
    static void ActualizarChecksTodosNinguno(const QListWidget& lista, QCheckBox& todos, QCheckBox& ninguno);
    // Adds every string unchecked, without clearing.
    static void LlenarCheckListStrings(QListWidget& lista, const std::vector<std::string>& textos);
    // Adds every item's ID (cursor order) with the item as the entry's object, without clearing.
    static void LlenarCheckListLista(QListWidget& lista, TListaGenerica& items);
    // Adds every string; answers the length of the longest, -1 when there are none.
    static int AgregarACheckList(QListWidget& lista, const std::vector<std::string>& textos);
    // Adds every item's ID; answers the length of the longest, -1 when there are none.
    static int AgregarIDsCheckList(QListWidget& lista, TListaGenerica& items);
    // Index of the entry at y pixels from the top (x is not read); -1 outside the entries.
    static int GetIndiceEnY(const QListWidget& lista, int x, int y);
    // Every cell, fixed ones included, becomes empty.
    static void LimpiarGrid(TStringGrid& grid);
    // The whole grid on the clipboard: cells joined by TAB, each row ended CR LF. Any failure:
    // "No se ha logrado exportar los datos al portapapeles".
    static void CopiarGridPortapapeles(const TStringGrid& grid, IServicioPortapapeles& portapapeles);
    // Selects the first entry equal to the text; none: the selection stays.
    static void SeleccionarEnCombo(QComboBox& combo, const std::string& texto);
    // Text of the first selected entry, empty when none.
    static void GetSeleccionado(const QListWidget& lista, std::string& texto);
    // Selects the first entry equal to the text; other selections stay.
    static void SeleccionarEnLista(QListWidget& lista, const std::string& texto);
    // Removes every entry whose text is one of the texts.
    static void QuitarDeLista(QListWidget& lista, const std::vector<std::string>& textos);
    // Clears, adds every string (every item's ID) and selects the first.
    static void LlenarComboStrings(QComboBox& combo, const std::vector<std::string>& textos);
    static void LlenarComboLista(QComboBox& combo, TListaGenerica& items);
    // Adds every string without clearing and selects the first.
    static void AgregarACombo(QComboBox& combo, const std::vector<std::string>& textos);
    // Adds every string (every item's ID, the item attached), without clearing.
    static void AgregarALista(QListWidget& lista, const std::vector<std::string>& textos);
    static void LlenarListBoxLista(QListWidget& lista, TListaGenerica& items);
    // Adds every item's ID; answers the length of the longest, -1 when there are none.
    static int AgregarIDsListBox(QListWidget& lista, TListaGenerica& items);
    static std::vector<std::string> GetItemsLista(const QListWidget& lista);
    static std::vector<std::string> GetSeleccionados(const QListWidget& lista);
    // Two columns "Index" and "ID", a row per item below them (the title row fixed when there
    // are items). No list: "[LoadToGrid]: La lista es NULA!".
    static void LoadToGrid(TListaGenerica* lista, TStringGrid& grid);
    // The item an entry shows, or null.
    static TItem* GetObjeto(const QListWidgetItem& entrada);
};
