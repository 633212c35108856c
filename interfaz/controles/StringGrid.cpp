/*
 * Builds a table whose leading rows and columns act as titles, although to Qt they are ordinary
 * cells. The delegate asks the grid at each paint or edit which cells are fixed and which routines
 * are set, so a change needs no new delegate. Qt takes (row, column) and this class (column, row),
 * so the pair is swapped at the calls to Qt.
 */
#include "interfaz/controles/StringGrid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int AltoFilaPorDefecto = 24;
constexpr int AnchoColumnaPorDefecto = 64;

// Fixed cells look like titles and take no editor; owner drawing replaces the standard drawing.
class TDelegadoGrid : public QStyledItemDelegate {
public:
    explicit TDelegadoGrid(TStringGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

    void paint(QPainter* lienzo, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
        if (grid_.DibujoCelda()) {
            // Saving and restoring keeps the routine's font, brush and clip from reaching the
            // cells painted next.
            lienzo->save();
            lienzo->setClipRect(opcion.rect);
            lienzo->setBrush(opcion.palette.base());
            grid_.DibujoCelda()(*lienzo, indice.column(), indice.row(), opcion.rect);
            lienzo->restore();
            return;
        }
        QStyleOptionViewItem estilo(opcion);
        if (grid_.EsFija(indice.column(), indice.row())) {
            lienzo->fillRect(opcion.rect, opcion.palette.button());
            // Without this, the selection highlight would cover the title background just filled.
            estilo.state &= ~QStyle::State_Selected;
        }
        QStyledItemDelegate::paint(lienzo, estilo, indice);
    }

    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
        if (grid_.EsFija(indice.column(), indice.row())) return nullptr;
        QWidget* editor = QStyledItemDelegate::createEditor(padre, opcion, indice);
        if (auto* linea = qobject_cast<QLineEdit*>(editor)) {
            // The numbers are copied because a model index should not be kept, while the lambda
            // lives as long as the editor, its context object.
            const int columna = indice.column(), fila = indice.row();
            QObject::connect(linea, &QLineEdit::textEdited, linea, [this, columna, fila](const QString& texto) {
                if (grid_.EdicionCelda()) grid_.EdicionCelda()(columna, fila, texto.toStdString());
            });
        }
        return editor;
    }

private:
    TStringGrid& grid_;
};

}  // namespace

TStringGrid::TStringGrid(QWidget* padre) : QTableWidget(5, 5, padre) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A minimum of 1 lets callers make columns and rows narrower than the style would normally
    // allow.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(AnchoColumnaPorDefecto);
    verticalHeader()->setDefaultSectionSize(AltoFilaPorDefecto);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setItemDelegate(new TDelegadoGrid(*this));
    SetFixedCols(1);
    SetFixedRows(1);
}

void TStringGrid::SetFixedCols(int n) {
    // A negative count becomes 0, which fixes nothing. No cell moves, so a repaint is enough to
    // show the change.
    fijasColumnas_ = std::max(0, n);
    viewport()->update();
}

void TStringGrid::SetFixedRows(int n) {
    fijasFilas_ = std::max(0, n);
    viewport()->update();
}

std::string TStringGrid::Celda(int columna, int fila) const {
    // Qt has no item for a cell never written or outside the counts; both read as empty text.
    const QTableWidgetItem* celda = item(fila, columna);
    return celda ? celda->text().toStdString() : std::string();
}

void TStringGrid::SetCelda(int columna, int fila, const std::string& texto) {
    if (columna < 0 || fila < 0 || columna >= columnCount() || fila >= rowCount()) return;
    QTableWidgetItem* celda = item(fila, columna);
    if (celda == nullptr) {
        celda = new QTableWidgetItem;
        // The table takes ownership of the new item, so it is not deleted here.
        setItem(fila, columna, celda);
    }
    celda->setText(QString::fromStdString(texto));
}

QRect TStringGrid::RectanguloCelda(int columna, int fila) const {
    return visualRect(model()->index(fila, columna));
}

TLugarCelda TStringGrid::LugarCelda(int columna, int fila) const {
    const QRect rectangulo = RectanguloCelda(columna, fila);
    const QPoint esquina = viewport()->mapToGlobal(rectangulo.topLeft());
    // The size comes from the column and row themselves, since the visual rectangle leaves out the
    // grid line.
    return {esquina.x(), esquina.y(), columnWidth(columna), rowHeight(fila)};
}
