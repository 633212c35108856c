#include "interfaz/ariete/TitulosGrid.h"

#include <QPainter>

#include "interfaz/controles/StringGrid.h"
#include "interfaz/controles/UtilidadesStringGrid.h"

void EscribirTitulos(TStringGrid& Grid, const std::vector<TColumnaTitulo>& Columnas) {
    Grid.SetColCount(static_cast<int>(Columnas.size()));
    if (Grid.RowCount() < 1) Grid.SetRowCount(1);
    for (int c = 0; c < static_cast<int>(Columnas.size()); ++c) {
        Grid.SetCelda(c, 0, Columnas[static_cast<size_t>(c)].titulo);
        Grid.setColumnWidth(c, Columnas[static_cast<size_t>(c)].ancho);
    }
    Grid.SetDibujoCelda([&Grid](QPainter& Lienzo, int Columna, int Fila, const QRect&) {
        QFont fuente = Lienzo.font();
        fuente.setBold(Fila == 0);
        Lienzo.setFont(fuente);
        UtilidadesStringGrid::DibujarCeldaTexto(Grid, Lienzo, Columna, Fila,
                                                Fila == 0 ? Qt::AlignHCenter : Qt::AlignLeft);
    });
}
