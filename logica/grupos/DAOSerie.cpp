/*
 * Writes each series to the store as one row of its own and one row a point, tied by the
 * identifier that opens both kinds of row. The pointers given to SetSeries must stay valid until
 * GuardarDatos has run.
 */
#include "logica/grupos/DAOSerie.h"

TDAOSerie& TDAOSerie::GetInstance() {
    static TDAOSerie instancia;
    return instancia;
}

void TDAOSerie::CrearTablas() {
    CrearTablaSerie();
    CrearTablaSerieValor();
}

void TDAOSerie::CrearTablaSerie() {
    DeclararTabla("SERIE", {"ID", "DESCRIPCION", "ESCENARIO", "ELEMENTO_ID", "TIPO_ELEMENTO", "VARIABLE_ID", "UNIDAD"});
}

// The second field of a row is the time and the third the value, whatever the header says.
void TDAOSerie::CrearTablaSerieValor() { DeclararTabla("SERIE_VALOR", {"ID", "VALOR", "HORA"}); }

void TDAOSerie::GuardarDatos() {
    for (const TSerie* serie : series_) {
        GuardarSeries(*serie);
        GuardarValores(*serie);
    }
}

void TDAOSerie::GuardarSeries(const TSerie& Serie) {
    InsertarFila("SERIE", {Serie.GetIdentificador(), Serie.GetDescripcion(), Serie.GetEscenario(),
                           Serie.GetIdElemento(), Serie.GetTipoElemento(), Serie.GetVariable(), Serie.GetUnidad()});
}

void TDAOSerie::GuardarValores(const TSerie& Serie) {
    // The walk uses the matrix's own cursor; a series without points leaves only its SERIE row.
    auto matriz = Serie.GetMatriz();
    for (matriz->First(); !matriz->Eof(); matriz->Next())
        InsertarFila("SERIE_VALOR", {Serie.GetIdentificador(), matriz->GetCelda(1), matriz->GetCelda(2)});
}
