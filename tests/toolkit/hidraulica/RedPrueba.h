/*
 * Builds a TProyecto in memory, node by node and link by link, and solves it without reading an
 * input file. The add methods fill a TNodo or a TLinea and hand it to a private helper, which
 * stores it, records its id and returns its zero-based index. Those indices join the links to the
 * nodes and later select the results. The first use of Motor creates the engine and initialises it
 * on the project as it stands, so the network must be complete before Resolver; later calls reuse
 * that engine.
 */
#pragma once
// Small networks built in code, in the toolkit's internal units (ft, cfs, s), and a run of
// the hydraulic solver over them.
#include "toolkit/MotorHidraulico.h"
#include "toolkit/Proyecto.h"

#include <string>
#include <utility>
#include <vector>

namespace nalvoend {

class TRedPrueba {
public:
    TRedPrueba()
    {
        // The project is public, so a test can replace these defaults after construction, before
        // it first calls Motor or Resolver.
        p.opciones.precision = 1e-8;
        p.opciones.ensayos = 200;
        p.tiempos.duracion = 0;
    }

    // Junctions must be added before reservoirs and tanks.
    int Union(const std::string& id, double elevacion, double demanda = 0.0)
    {
        TNodo n;
        n.id = id;
        n.elevacion = elevacion;
        // The demand entry is stored even when the demand is 0, so a junction built here has
        // exactly one.
        n.demandas.push_back({demanda, -1, ""});
        p.nUniones++;
        return Agregar(std::move(n));
    }
    int Embalse(const std::string& id, double carga)
    {
        TNodo n;
        n.id = id;
        n.tipo = TTipoNodo::Embalse;
        n.elevacion = carga;
        // Reservoirs and tanks share this counter: two junctions, one reservoir and one tank give
        // nUniones 2 and nTanques 2.
        p.nTanques++;
        return Agregar(std::move(n));
    }
    int Tanque(const std::string& id, double elevacion, double nivelIni, double nivelMin,
               double nivelMax, double diametro)
    {
        TNodo n;
        n.id = id;
        n.tipo = TTipoNodo::Tanque;
        n.elevacion = elevacion;
        n.nivelInicial = nivelIni;
        n.nivelMin = nivelMin;
        n.nivelMax = nivelMax;
        n.diametro = diametro;
        p.nTanques++;
        const int i = Agregar(std::move(n));
        // The geometry is computed on the stored node, because n has been moved from and no longer
        // holds the data.
        CalcularGeometriaTanque(p, p.nodos[i]);
        return i;
    }
    int Tubo(const std::string& id, int a, int b, double longitud, double diametro,
             double rugosidad, double k = 0.0, TTipoLinea tipo = TTipoLinea::Tubo)
    {
        TLinea l;
        l.id = id;
        l.tipo = tipo;
        l.nodo1 = a;
        l.nodo2 = b;
        l.longitud = longitud;
        l.diametro = diametro;
        l.rugosidad = rugosidad;
        l.coefMenores = k;
        return AgregarLinea(std::move(l));
    }
    int Bomba(const std::string& id, int a, int b, std::vector<std::pair<double, double>> curva)
    {
        TLinea l;
        l.id = id;
        l.tipo = TTipoLinea::Bomba;
        l.nodo1 = a;
        l.nodo2 = b;
        l.tipoBomba = TTipoBomba::Potencial;
        // The points are split into parallel vectors, so entry i of curvaQ belongs to entry i of
        // curvaH.
        for (auto [q, h] : curva) {
            l.curvaQ.push_back(q);
            l.curvaH.push_back(h);
        }
        return AgregarLinea(std::move(l));
    }
    int Valvula(const std::string& id, TTipoLinea tipo, int a, int b, double diametro,
                double consigna, TEstadoLinea estado = TEstadoLinea::Activo, double k = 0.0)
    {
        TLinea l;
        l.id = id;
        l.tipo = tipo;
        l.nodo1 = a;
        l.nodo2 = b;
        l.diametro = diametro;
        l.consigna = consigna;
        l.estadoInicial = estado;
        l.coefMenores = k;
        return AgregarLinea(std::move(l));
    }

    TMotorHidraulico& Motor()
    {
        if (!motor_) {
            motor_ = new TMotorHidraulico(p);
            // p.solver takes ownership before Inicializar runs, so the engine has an owner even if
            // that call throws.
            p.solver.reset(motor_);
            motor_->Inicializar();
        }
        return *motor_;
    }
    int Resolver() { return Motor().Resolver(); }

    double Carga(int nodo) const { return p.resultados.carga[nodo]; }
    double Caudal(int linea) const { return p.resultados.caudal[linea]; }
    TEstadoLinea Estado(int linea) const { return p.resultados.estado[linea]; }

    TProyecto p;

private:
    int Agregar(TNodo n)
    {
        // The size before the insertion is the new index, and n.id has to be read before n is
        // moved. A repeated id would point the name at the newer node while the older one stays in
        // the list.
        p.indiceNodo[n.id] = static_cast<int>(p.nodos.size());
        p.nodos.push_back(std::move(n));
        return static_cast<int>(p.nodos.size()) - 1;
    }
    int AgregarLinea(TLinea l)
    {
        p.indiceLinea[l.id] = static_cast<int>(p.lineas.size());
        p.lineas.push_back(std::move(l));
        return static_cast<int>(p.lineas.size()) - 1;
    }
    // Non-owning copy of the pointer held by p.solver; null means that the engine has not been
    // created.
    TMotorHidraulico* motor_ = nullptr;
};

}  // namespace nalvoend
