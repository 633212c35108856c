/*
 * Implements a table of strings whose header and row numbers are ordinary cells, with Qt's own
 * headers hidden. Preparar sets the size and fills in missing cells through FijarCelda, which
 * marks a cell as fixed when it creates it. Typing goes through the delegate, which hands each
 * change to the optional filter, while writes from code bypass the filter. Filas reads the texts
 * back without the header row.
 */
#include "vururedu/ventanas/GrillaCadenas.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include "vururedu/ventanas/InterfaceUtils.h"

namespace vururedu {

namespace {
constexpr int kAlturaMaxima = 320;  // px: beyond it the grid scrolls
const QColor kFijas(228, 232, 240);
// A cell is edited by typing into it or by a double click.
constexpr QAbstractItemView::EditTriggers kEdicion =
    QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed;
}  // namespace

// Cell editor whose text passes through the grid's filter on every change.
class TGrillaCadenas::TEditorCeldas : public QStyledItemDelegate {
public:
    // The grid is the parent because setItemDelegate takes no ownership; this also keeps grilla_
    // valid for the delegate's life.
    explicit TEditorCeldas(TGrillaCadenas& grilla) : QStyledItemDelegate(&grilla), grilla_(grilla) {}

    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem&, const QModelIndex& indice) const override {
        auto* editor = new QLineEdit(padre);
        editor->setFrame(false);
        const int fila = indice.row(), columna = indice.column();
        // textEdited reports typing but not setText, so the correction below does not call the
        // filter again. Having the editor as context ends the connection with it.
        connect(editor, &QLineEdit::textEdited, editor, [this, editor, fila, columna](const QString& texto) {
            if (!grilla_.filtro_) return;
            const QString queda = QString::fromStdString(grilla_.filtro_(fila, columna, texto.toStdString()));
            // Skipped when nothing changed, because setText moves the cursor to the end.
            if (queda != texto) editor->setText(queda);
        });
        return editor;
    }

private:
    TGrillaCadenas& grilla_;
};

TGrillaCadenas::TGrillaCadenas(const char* nombre, QWidget* padre, bool editable, int filasFijas, int columnasFijas)
    : QTableWidget(padre), filasFijas_(filasFijas), columnasFijas_(columnasFijas) {
    setObjectName(nombre);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    // AnchoColumnas in the form derives the minimum grid width from this size.
    horizontalHeader()->setDefaultSectionSize(96);
    PermitirEdicion(editable);
    setItemDelegate(new TEditorCeldas(*this));
}

void TGrillaCadenas::PermitirEdicion(bool permitir) {
    setEditTriggers(permitir ? kEdicion : QAbstractItemView::NoEditTriggers);
}

// An absent item, whether not yet created or outside the grid, reads as empty.
std::string TGrillaCadenas::Celda(int fila, int columna) const {
    const QTableWidgetItem* celda = item(fila, columna);
    return celda ? celda->text().toStdString() : std::string();
}

void TGrillaCadenas::FijarCelda(int fila, int columna, const std::string& texto) {
    // A cell beyond the grid widens it: the table only takes cells inside its bounds.
    if (fila >= rowCount()) setRowCount(fila + 1);
    if (columna >= columnCount()) setColumnCount(columna + 1);
    QTableWidgetItem* celda = item(fila, columna);
    if (!celda) {
        celda = new QTableWidgetItem;
        // Decided once, at creation: later writes change the text and leave flags and background
        // as they are.
        if (fila < filasFijas_ || columna < columnasFijas_) {
            celda->setFlags(celda->flags() & ~Qt::ItemIsEditable);
            celda->setBackground(kFijas);
        }
        setItem(fila, columna, celda);
    }
    celda->setText(QString::fromStdString(texto));
}

// Shrinking discards the cells cut off. A four-column header with n = 3 gives 4 rows by 4 columns,
// with 1 to 3 in column 0.
void TGrillaCadenas::Preparar(const std::vector<std::string>& encabezado, int n) {
    setColumnCount(static_cast<int>(encabezado.size()));
    setRowCount(n + 1);
    for (int c = 0; c < columnCount(); ++c) FijarCelda(0, c, encabezado[c]);
    if (columnasFijas_ > 0)
        for (int i = 1; i <= n; ++i) FijarCelda(i, 0, std::to_string(i));
    for (int i = 1; i <= n; ++i)
        for (int c = columnasFijas_; c < columnCount(); ++c)
            if (!item(i, c)) FijarCelda(i, c, "");
    AjustarAltura();
}

std::vector<std::vector<std::string>> TGrillaCadenas::Filas(int n, int desde) const {
    std::vector<std::vector<std::string>> filas;
    for (int i = 1; i <= n; ++i) {
        std::vector<std::string> fila;
        for (int c = desde; c < columnCount(); ++c) fila.push_back(Celda(i, c));
        filas.push_back(std::move(fila));
    }
    return filas;
}

// Sums frame and rows plus 2 px: two 25 px rows in a 1 px frame give 2 + 50 + 2 = 54.
void TGrillaCadenas::AjustarAltura() {
    int alto = 2 * frameWidth();
    for (int f = 0; f < rowCount(); ++f) alto += rowHeight(f);
    setFixedHeight(std::min(alto + 2, kAlturaMaxima));
}

}  // namespace vururedu
