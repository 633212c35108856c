// The network editor: loading, the unit row, typing checks, the cells' popups and saving.
#include <QTabWidget>

#include "EditorPrueba.h"
#include "interfaz/servicios/CapturaPantalla.h"

namespace {

using namespace PaginasEditarRed;

class EditarRed : public EditorPrueba {};

TEST_F(EditarRed, Volcado) {
    RedEditor();
    TFormEditarRed editor(servicios, portapapeles, nullptr);
    Mostrar(editor, Tubos);
    for (int p = 0; p < 11; ++p) {
        const TStringGrid& g = editor.Grilla(static_cast<TPagina>(p));
        for (int f = 0; f < g.RowCount(); ++f) {
            std::string linea;
            for (int c = 0; c < g.ColCount(); ++c) linea += g.Celda(c, f) + "|";
            std::cout << p << ":" << f << " h" << g.rowHeight(f) << " " << linea << "\n";
        }
    }
    for (auto& m : mensajes.Textos()) std::cout << "MSG " << m << "\n";
}

}  // namespace
