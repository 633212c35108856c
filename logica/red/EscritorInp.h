#pragma once
// Writes a network as a toolkit (EPANET 2) input file, in the steady form or the
// extended-period form; lines end with CR LF and fields are separated by TAB.
#include <filesystem>
#include <string>
#include <vector>

class TBomba;
class TPatrones;
class TRed;
class TValvula;
class TValvulaPropositoGeneral;

class TEscritorInp {
public:
    // Patrones: the pattern collection of the network (may be null: no patterns).
    TEscritorInp(TRed& Red, TPatrones* Patrones) : red_(Red), patrones_(Patrones) {}

    void EscribirInp(const std::filesystem::path& Archivo);
    void EscribirInpPeriodoExtendido(const std::filesystem::path& Archivo);
    // The whole file text of either form.
    std::string GenerarTexto(bool PeriodoExtendido);

    void EscribirTanquesInp(std::vector<std::string>& Lineas);
    void EscribirBombasInp(std::vector<std::string>& Lineas, int& Curva, std::vector<std::string>& Estados,
                           std::vector<std::string>& Curvas);
    void EscribirValvulasInp(std::vector<std::string>& Lineas, int& Curva, std::vector<std::string>& Estados,
                             std::vector<std::string>& Curvas);
    void EscribirEstadosInp(std::vector<std::string>& Lineas, const std::vector<std::string>& Estados);
    void EscribirCurvasInp(std::vector<std::string>& Lineas, const std::vector<std::string>& Curvas);
    // Toolkit type of a valve kind ("PRV" for "VRP" ...); "TCV" for a kind it does not know.
    static std::string GetTipoValvulaInp(const std::string& Tipo);
    static void AddCurvaBomba(int Numero, std::vector<std::string>& Curvas, const TBomba& Bomba);
    static void AddCurvaVPG(int Numero, std::vector<std::string>& Curvas, const TValvulaPropositoGeneral& Valvula);
    // Refuses an ID or label that the file cannot carry unchanged.
    static void VerificarID(const std::string& ID, const std::string& Elemento);
    static void VerificarEtiqueta(const std::string& Texto, const std::string& Elemento);

private:
    void EscribirNodosInp(std::vector<std::string>& Lineas, bool PeriodoExtendido);
    void EscribirEmbalsesInp(std::vector<std::string>& Lineas);
    void EscribirTubosInp(std::vector<std::string>& Lineas);
    void EscribirPatronesInp(std::vector<std::string>& Lineas, bool PeriodoExtendido);
    void EscribirEmisoresInp(std::vector<std::string>& Lineas, bool PeriodoExtendido);
    void EscribirTiemposInp(std::vector<std::string>& Lineas, bool PeriodoExtendido);
    void EscribirOpcionesInp(std::vector<std::string>& Lineas, bool PeriodoExtendido);
    void EscribirMapaInp(std::vector<std::string>& Lineas, bool PeriodoExtendido);
    // The exponent shared by every junction with an emitter (0.5 without emitters).
    double GetExponenteEmisor() const;
    std::string GetPatronDefecto() const;

    TRed& red_;
    TPatrones* patrones_;
};
