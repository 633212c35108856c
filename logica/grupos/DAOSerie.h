#pragma once
// The ".ser" store: tables SERIE (one row a series) and SERIE_VALOR (one row a point).
#include <vector>

#include "logica/grupos/Serie.h"
#include "persistencia/DAOGenerico.h"

class TDAOSerie : public TDAOGenerico {
public:
    static TDAOSerie& GetInstance();

    // The series to save; the caller keeps them.
    void SetSeries(std::vector<TSerie*> Series) { series_ = std::move(Series); }

protected:
    // SERIE, then SERIE_VALOR.
    void CrearTablas() override;
    // Guardar: the SERIE row and the SERIE_VALOR rows of each series before the next series.
    void GuardarDatos() override;

private:
    TDAOSerie() = default;

    void CrearTablaSerie();
    void CrearTablaSerieValor();
    void GuardarSeries(const TSerie& Serie);
    void GuardarValores(const TSerie& Serie);

    std::vector<TSerie*> series_;
};
