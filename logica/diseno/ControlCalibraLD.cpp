/*
 * Calibrates a network by fuzzy inference from measured pipes and nodes. Loading fills the two
 * lists of measured elements; Calibrar joins them into zones and repeats passes in which each
 * zone's differences fire the rules, the outputs become corrections, and the hydraulics are run
 * again to give the differences of the next pass. The rules and the input and output sets are
 * single shared instances, so one zone must be fired and read out before the next one starts.
 * Rules and measurements have to be loaded before calibrating.
 */
#include "logica/diseno/ControlCalibraLD.h"

#include <algorithm>
#include <cmath>

#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"
#include "logica/diseno/ControlConjuntos.h"
#include "logica/diseno/ReglasLD.h"
#include "logica/red/ControlRed.h"
#include "logica/red/ControlVariable.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/ArchivoTexto.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/Matriz.h"
#include "logica/utilidades/ModeloProgresoProceso.h"
#include "logica/utilidades/UnidadConverter.h"
#include "persistencia/DAOCalibraLD.h"

namespace {

// Measured and computed values are compared in these units: loading converts the readings to them,
// and the network's variables are set to them before the computed values are read.
constexpr const char* kUnidadCaudalSI = "m^3/s";
constexpr const char* kUnidadPresionSI = "M.C.A.";

// Raises a failure of Accion again with the prefix in front: the two exception classes of the
// load keep their class, any other becomes a plain error.
template <class F>
void ConPrefijoCarga(const std::string& Prefijo, F&& Accion) {
    // The first matching handler wins, so the two named classes have to stand before the general
    // one.
    try {
        Accion();
    } catch (const MissingIDException& e) {
        throw MissingIDException(Prefijo + e.what());
    } catch (const VariableException& e) {
        throw VariableException(Prefijo + e.what());
    } catch (const std::exception& e) {
        throw NalvoError(Prefijo + e.what());
    }
}

// The unit declared for a variable must convert to the calibration's unit.
void VerificarUnidad(const std::string& Unidad, const std::string& Variable, const char* UnidadSI) {
    const auto& conversor = TUnidadConverter::GetInstance();
    bool valida = false;
    // A lookup that throws counts as a mismatch, so an unknown unit name and a unit of another
    // dimension end in the same error.
    try {
        valida = conversor.GetDimension(Unidad) == conversor.GetDimension(UnidadSI);
    } catch (const std::exception&) {
        valida = false;
    }
    if (!valida) throw VariableException("La unidad " + Unidad + " no es una unidad de " + Variable);
}

bool ExisteID(const TListaIDs& IDs, const std::string& ID) { return IDs->Existe(ID); }

void EscribirTrazas() {
    for (const char* nombre : TControlCalibraLD::kArchivosTraza) {
        TArchivoTextoEscritura traza(nombre);
        traza.EscribirLinea("Conj\tPertenecia");
        traza.Cerrar();
    }
}

// The output sets are shared by all zones, so they are cleared before each zone to keep the
// firings of one out of the result of the next.
void ReiniciarSalidas() {
    TControlDKs::GetInstance().Reiniciar();
    TControlDKm::GetInstance().Reiniciar();
    TControlDCFugas::GetInstance().Reiniciar();
    TControlDDiam::GetInstance().Reiniciar();
}

}  // namespace

TControlCalibraLD& TControlCalibraLD::GetInstance() {
    static TControlCalibraLD instancia;
    return instancia;
}

TControlCalibraLD::TControlCalibraLD() {
    TReglasLD::GetInstance();
    TDaoCalibra::GetInstance();
    TControlVelocidad::GetInstance();
    TControlPresion::GetInstance();
    TControlDeltaQ::GetInstance();
    TControlDeltaP::GetInstance();
    ReiniciarSalidas();
}

void TControlCalibraLD::LoadReglas(const std::filesystem::path& Archivo) { TReglasLD::GetInstance().LoadReglas(Archivo); }

void TControlCalibraLD::Vaciar() {
    VaciarListas();
    unidadCaudal_.clear();
    unidadPresion_.clear();
}

// The zones go first because they hold pointers to the measured records destroyed further down.
void TControlCalibraLD::VaciarListas() {
    zonas_.Vaciar();
    tubosComunes_.Vaciar();
    nodosComunes_.Vaciar();
    tubosMedidos_.Vaciar();
    nodosMedidos_.Vaciar();
}

void TControlCalibraLD::LoadFileCalibraLD(const std::filesystem::path& Archivo) {
    auto& dao = TDaoCalibra::GetInstance();
    // The file is opened before anything is cleared, so an exception from Abrir leaves the earlier
    // measurements in place.
    dao.Abrir(Archivo);
    // A file without UNIDADES holds cubic metres per second and metres of water.
    Vaciar();
    if (dao.ExisteTabla(TDaoCalibra::kTablaUnidades))
        ConPrefijo("[TControlCalibraLD.LoadFileCalibraLD]:\n", [&] { LoadUnidades(); });
    LoadFromTextDB();
}

void TControlCalibraLD::LoadFromTextDB() {
    auto& dao = TDaoCalibra::GetInstance();
    ConPrefijoCarga("[TControlCalibraLD.LoadFromTextDB]", [&] {
        // The units must be known before the elements are read, because each record receives its
        // unit when it is created.
        if (dao.ExisteTabla(TDaoCalibra::kTablaUnidades)) LoadUnidades();
        // The records must exist before the readings: LoadMediciones looks up each ID and fails on
        // one that the elements table did not list.
        LoadElementosFromDB();
        if (dao.ExisteTabla(TDaoCalibra::kTablaCaudal))
            LoadMediciones(*dao.GetTablaCaudal(), tubosMedidos_, kUnidadCaudalSI);
        if (dao.ExisteTabla(TDaoCalibra::kTablaPresion))
            LoadMediciones(*dao.GetTablaPresion(), nodosMedidos_, kUnidadPresionSI);
    });
    // The flow and pressure tables may both be absent, so this check comes after them: a pipe that
    // is listed without any flow reading stops the load here. It runs outside the prefixed block
    // and therefore carries its own prefix.
    const auto verificar = [](const TRegistroCalibra* Registro) {
        if (Registro->GetNumMediciones() == 0)
            throw NalvoError("[TControlCalibraLD.LoadFromTextDB]El elemento " + Registro->GetID() +
                             " no tiene mediciones");
    };
    for (const TTuboCalibra* tubo : tubosMedidos_.Elementos()) verificar(tubo);
    for (const TNodoCalibra* nodo : nodosMedidos_.Elementos()) verificar(nodo);
}

// Each row holds a variable name and its unit. The unit is checked before it is stored, so a
// rejected row leaves the previous unit in force; when a variable is repeated, the last row
// counts.
void TControlCalibraLD::LoadUnidades() {
    const auto tabla = TDaoCalibra::GetInstance().GetTablaUnidades();
    for (int f = 1; f <= tabla->GetNumFilas(); ++f) {
        tabla->MoveTo(f);
        const std::string id = tabla->GetCelda(1);
        const std::string unidad = tabla->GetCelda(2);
        if (id == "CAUDAL") {
            VerificarUnidad(unidad, id, kUnidadCaudalSI);
            unidadCaudal_ = unidad;
        } else if (id == "PRESION") {
            VerificarUnidad(unidad, id, kUnidadPresionSI);
            unidadPresion_ = unidad;
        } else {
            throw VariableException(id + " no esta definido");
        }
    }
}

void TControlCalibraLD::LoadElementosFromDB() {
    auto& control = TControlRed::GetInstance();
    const auto tabla = TDaoCalibra::GetInstance().GetTablaElementos();
    const auto tubos = control.GetListaIDTubos();
    const auto nodos = control.GetListaIDNodos();
    // The rows are read in order and the first bad one ends the load, with the elements of the
    // rows before it already in the lists.
    for (int f = 1; f <= tabla->GetNumFilas(); ++f) {
        tabla->MoveTo(f);
        const std::string id = tabla->GetCelda(1);
        const std::string tipo = tabla->GetCelda(2);
        if (tipo == "TUBO") {
            if (!ExisteID(tubos, id))
                throw MissingIDException("[[TControlCalibraLD.LoadElementosFromDB]\nNo se encontro el Tubo " + id);
            tubosMedidos_.Agregar(std::make_unique<TTuboCalibra>(id, unidadCaudal_));
        } else if (tipo == "NODO") {
            if (!ExisteID(nodos, id))
                throw MissingIDException("[TControlCalibraLD.LoadElementosFromDB]\nNo se encontro el Nodo " + id);
            nodosMedidos_.Agregar(std::make_unique<TNodoCalibra>(id, unidadPresion_));
        } else {
            throw NalvoError("[TControlCalibraLD.LoadElementosFromDB]\nTipo no definio" + tipo);
        }
    }
}

// An empty unit means that the reading is already in the target unit and is stored as read;
// otherwise it is converted, so that 50 litres per second are held as 0.05. Several rows with the
// same ID add several readings to one record.
template <class T>
void TControlCalibraLD::LoadMediciones(TMatriz& Tabla, TListaCalibra<T>& Medidos, const char* Destino) {
    for (int f = 1; f <= Tabla.GetNumFilas(); ++f) {
        Tabla.MoveTo(f);
        T& registro = Medidos.Buscar(Tabla.GetCelda(1));
        const double valor = LeerReal(Tabla.GetCelda(2));
        registro.AgregarMedicion(registro.GetUnidad().empty()
                                     ? valor
                                     : TUnidadConverter::GetInstance().ConvertirPorNombre(registro.GetUnidad(), Destino,
                                                                                         valor));
    }
}

void TControlCalibraLD::CalcularHidraulica() { TControlCalculoHidraulico::GetInstance().Calcular(0, *red_); }

void TControlCalibraLD::ActualizarCalculados() {
    auto& variables = TControlVariable::GetInstance();
    variables.SetUnidad("TUBO", "CAUDAL", kUnidadCaudalSI);
    variables.SetUnidad("TUBO", "VELOCIDAD", "m/s");
    for (TTuboCalibra* tubo : tubosMedidos_.Elementos()) tubo->SetCalculado(red_->GetTubo(tubo->GetID())->GetCaudal());
    // The conversion below names the variable and not a target unit, so the unit has to be set
    // first for the computed pressure to come out in the unit of the measured ones.
    variables.SetUnidad("NODO", "PRESION", kUnidadPresionSI);
    for (TNodoCalibra* nodo : nodosMedidos_.Elementos())
        nodo->SetCalculado(
            variables.ConvertirDesdeSI("NODO", "PRESION", red_->GetNodo(nodo->GetID())->GetValor("PRESION")));
}

// A zone carries the ID of its measured node and names one pipe. That pipe must be among the
// measured ones: otherwise Buscar fails and the calibration ends before any pass.
void TControlCalibraLD::CrearZonas() {
    for (TNodoCalibra* nodo : nodosMedidos_.Elementos()) zonas_.Agregar(red_->CrearZonaInfluencia(nodo->GetID()));
    for (TZonaInfluencia* zona : zonas_.Elementos()) {
        zona->SetTuboCalibra(&tubosMedidos_.Buscar(zona->GetIDTuboMedido()));
        zona->SetNodoCalibra(&nodosMedidos_.Buscar(zona->GetID()));
    }
}

// Collects the pipes and junctions that lie on the routes of at least two zones, each wrapped once
// however many zones share it. With routes A-B-C, B-C-D and C, the common pipes are B and C, and C
// is added a single time.
void TControlCalibraLD::BuscarComunes() {
    const auto zonas = zonas_.Elementos();
    for (TZonaInfluencia* z : zonas) {
        for (TZonaInfluencia* y : zonas) {
            // Without this skip a zone would be compared with itself and its whole route would
            // count as common.
            if (y->GetID() == z->GetID()) continue;
            for (TItem* arco : RedAuxiliar::Elementos(z->GetArcosRuta()))
                if (y->GetArcosRuta().Existe(arco->GetID()) && !tubosComunes_.Existe(arco->GetID()))
                    tubosComunes_.Agregar(std::make_unique<TTuboComun>(static_cast<TTubo&>(*arco)));
            for (TItem* u : RedAuxiliar::Elementos(z->GetUnionesRuta()))
                if (y->GetUnionesRuta().Existe(u->GetID()) && !nodosComunes_.Existe(u->GetID()))
                    nodosComunes_.Agregar(std::make_unique<TNodoComun>(static_cast<TUnion&>(*u)));
        }
    }
}

// The measured records are left alone, so that a failed calibration can be repeated without
// loading the file again.
void TControlCalibraLD::DescartarZonas() {
    zonas_.Vaciar();
    tubosComunes_.Vaciar();
    nodosComunes_.Vaciar();
}

void TControlCalibraLD::Calibrar(const std::string& Nombre, TModeloProgresoProceso& Progreso) {
    red_ = &TControlRed::GetInstance().GetRed();
    try {
        if (!TControlRed::GetInstance().HayPatron(Nombre)) CalcularHidraulica();
        TControlVariable::GetInstance().SetCalculoEstatico();
        // The zones work with measured and computed values together, so the computed ones are
        // filled in before the first pass.
        ActualizarCalculados();
        CrearZonas();
        BuscarComunes();
        EscribirTrazas();
        // The zones and common elements are built once and serve all passes. The loop does not
        // stop early when every zone has converged, so a complete run advances Progreso kPasadas
        // times.
        for (int pasada = 1; pasada <= kPasadas; ++pasada) Pasada(Progreso);
    } catch (...) {
        // Zones and common elements are dropped on failure too; otherwise the next run would add
        // its own to the leftovers.
        DescartarZonas();
        throw;
    }
    // The zones point to the measured records, so they are destroyed before them.
    DescartarZonas();
    tubosMedidos_.Vaciar();
    nodosMedidos_.Vaciar();
}

// Inference uses the values computed at the end of the previous pass, or before the loop for the
// first one. The common elements are applied after the hydraulic run, so their changes reach the
// computed values only with the next run.
void TControlCalibraLD::Pasada(TModeloProgresoProceso& Progreso) {
    ReiniciarSalidas();
    Inferir();
    CalcularHidraulica();
    ActualizarCalculados();
    for (TTuboComun* comun : tubosComunes_.Elementos()) comun->Aplicar();
    for (TNodoComun* comun : nodosComunes_.Elementos()) comun->Aplicar();
    Progreso.Avanzar();
}

// Fires one rule for each combination of active sets: with two active sets in each of the four
// inputs, that makes 2 x 2 x 2 x 2 = 16 rules. An input without active sets leaves the zone with
// no rule fired.
void TControlCalibraLD::DispararReglas(TZonaInfluencia& Zona) {
    const double dQ = Zona.GetDeltaQ();
    const double dP = Zona.GetDeltaP();
    const double v = Zona.GetVelocidadRuta();
    const double p = Zona.GetPresionMedida();
    auto& reglas = TReglasLD::GetInstance();
    const auto velocidades = TControlVelocidad::GetInstance().Fuzzificar(v);
    const auto caudales = TControlDeltaQ::GetInstance().Fuzzificar(dQ);
    const auto presiones = TControlPresion::GetInstance().Fuzzificar(p);
    const auto diferencias = TControlDeltaP::GetInstance().Fuzzificar(dP);
    for (const TGenericConjEnt* cv : velocidades)
        for (const TGenericConjEnt* cq : caudales)
            for (const TGenericConjEnt* cp : presiones)
                for (const TGenericConjEnt* cd : diferencias) {
                    // The rule holds only as far as its weakest condition: memberships of 0.8,
                    // 0.5, 0.9 and 0.6 fire it with 0.5.
                    const double h = std::min({cv->DarPertenencia(), cq->DarPertenencia(), cp->DarPertenencia(),
                                               cd->DarPertenencia()});
                    // The search selects the rule whose outputs the next calls read, so it must
                    // come first. Its arguments run flow difference, pressure difference,
                    // velocity, pressure, which is not the order of the loops.
                    reglas.BuscarRegla(cq->GetID(), cd->GetID(), cv->GetID(), cp->GetID());
                    TControlDKs::GetInstance().Disparar(reglas.GetSalidaDKs(), h);
                    TControlDKm::GetInstance().Disparar(reglas.GetSalidaDKm(), h);
                    TControlDDiam::GetInstance().Disparar(reglas.GetSalidaDDiam(), h);
                }
}

void TControlCalibraLD::Inferir() {
    // Elementos returns a separate vector of pointers, so a zone can be taken out of zonas_ inside
    // the loop without disturbing it.
    for (TZonaInfluencia* zona : zonas_.Elementos()) {
        ReiniciarSalidas();
        DispararReglas(*zona);
        // All outputs are read before any correction is made, while the sets still hold this
        // zone's firings.
        const double xKs = TControlDKs::GetInstance().Defuzzificar();
        const double xKm = TControlDKm::GetInstance().Defuzzificar();
        const double xCF = TControlDCFugas::GetInstance().Defuzzificar();
        const double xD = TControlDDiam::GetInstance().Defuzzificar();
        zona->CorregirRugosidad(tubosComunes_.Lista(), xKs);
        zona->CorregirCoefMenores(tubosComunes_.Lista(), xKm);
        zona->CorregirCoeficienteEmisor(nodosComunes_.Lista(), xCF);
        zona->CorregirDiametro(xD);
        // The sizes are compared without sign, and the diameter correction takes no part:
        // corrections of 5e-4, -2e-4 and 0 release the zone, while a single one of 7e-4 keeps it.
        // The small corrections have already been made by then. Quitar destroys the zone, so
        // nothing may use it afterwards, and later passes no longer correct it.
        if (std::abs(xKs) < kCorreccionMinima && std::abs(xKm) < kCorreccionMinima && std::abs(xCF) < kCorreccionMinima)
            zonas_.Quitar(*zona);
    }
}
