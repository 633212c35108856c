#pragma once
// Routines that fill check-list boxes from the model's lists and read the user's checks back
// (a check-list box is a QListWidget of checkable entries). No state.
#include <string>
#include <vector>

class QCheckBox;
class QListWidget;
class QListWidgetItem;
class TItem;
class TListaGenerica;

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
    // The item an entry shows, or null.
    static TItem* GetObjeto(const QListWidgetItem& entrada);
};
