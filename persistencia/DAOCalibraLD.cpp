/*
 * Gives the calibration its measurement tables as matrices, read from a plain-text store shared
 * through a single instance. Abrir must succeed once before any table is asked for, since each
 * request goes through Base, which throws while no store is open.
 */
#include "persistencia/DAOCalibraLD.h"

#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "logica/utilidades/NalvoError.h"
#include "persistencia/BaseDatosTextoPlano.h"

TDaoCalibra& TDaoCalibra::GetInstance() {
    static TDaoCalibra instancia;
    return instancia;
}

void TDaoCalibra::Abrir(const std::filesystem::path& Archivo) {
    auto base = TBaseDatosTextoPlanoFabrica::GetInstance().CrearBaseDatos("\t", *TListaOrdenadaFabrica::GetInstance());
    base->Connect(Archivo.string());
    // Replaces the earlier store only once the new one has connected, so a failed opening leaves
    // the previous measurements available.
    base_ = std::move(base);
}

TBaseDatosGenerica& TDaoCalibra::Base() {
    if (!base_) throw NalvoError("[TDaoCalibra] No se ha abierto un archivo de mediciones");
    return *base_;
}

bool TDaoCalibra::ExisteTabla(const std::string& Nombre) { return Base().GetTablas()->Existe(Nombre); }

std::unique_ptr<TMatriz> TDaoCalibra::GetTablaElementos() {
    Verificar(ExisteTabla(kTablaElementos), std::string("La tabla ") + kTablaElementos + " No esta en la Base de Datos");
    return Base().SelectAll(kTablaElementos);
}

std::unique_ptr<TMatriz> TDaoCalibra::GetTablaCaudal() { return Base().SelectAll(kTablaCaudal); }

std::unique_ptr<TMatriz> TDaoCalibra::GetTablaPresion() { return Base().SelectAll(kTablaPresion); }

std::unique_ptr<TMatriz> TDaoCalibra::GetTablaUnidades() { return Base().SelectAll(kTablaUnidades); }
