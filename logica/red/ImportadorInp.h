#pragma once
// Builds the controller's network from a toolkit (EPANET 2) input file. The file is read and
// checked whole first; a refused file leaves the network, display units and settings as they were.
#include <filesystem>
#include <string>
#include <vector>

#include "logica/utilidades/MatrixString.h"

class LorvanFile;
class TControlRed;

class TImportadorInp {
public:
    explicit TImportadorInp(TControlRed& Control) : control_(Control) {}

    // The import into the controller's current network, which is new and empty; failure:
    // "Error al importar el archivo \"" + Archivo + "\": " + the inner message.
    void ImportarInp(const std::filesystem::path& Archivo);
    // What an accepted import could not keep as the file had it (empty when nothing).
    const std::string& GetAviso() const { return aviso_; }
    // The friction equation of the file's [OPTIONS] Headloss: "HAZEN-WILLIAMS" or "DARCY-WEISSBACH".
    const char* GetEcuacion() const { return hazenWilliams_ ? "HAZEN-WILLIAMS" : "DARCY-WEISSBACH"; }
    // Spacing of the grid on which unions without coordinates are placed when no union has any.
    static constexpr double kPasoMalla = 100;

    // Rows of the section's data lines, Columnas fields each (blank fields read empty).
    static TMatrixString LeerTablaInp(int Columnas, const std::string& Nombre, LorvanFile& Lector);
    // Program valve kind of a toolkit valve type; empty for a type without one.
    static std::string GetTipoValvulaDeInp(const std::string& Tipo);
    // The (X, Y) rows of a curve, in file order.
    static TMatrixString GetPuntosCurvaInp(const std::string& CurvaID, const TMatrixString& Curvas);
    // Position 0 holds 0, positions 1 .. rows the rows.
    static void MatrizAVectores(const TMatrixString& Matriz, std::vector<double>& Xs, std::vector<double>& Ys);
    // Display units of a flow-unit code (CFS and unknown codes refused).
    void LoadUnitsFromInpString(const std::string& Codigo);
    void ConvertirCurvaVPG(std::vector<double>& Xs, std::vector<double>& Ys) const;

private:
    struct TTablas;
    struct TPatronInp {
        std::string ID;
        std::vector<int> Tiempos;
        std::vector<double> Valores;
    };
    static void Leer(const std::filesystem::path& Archivo, TTablas& Tablas);
    // The patterns over one day from the start clock time Reloj (minutes); a pattern longer
    // than a day adds a warning to Avisos.
    static std::vector<TPatronInp> ImportarPatronesInp(const std::filesystem::path& Archivo,
                                                       const std::vector<std::string>& IDs, int Reloj,
                                                       std::vector<std::string>& Avisos);
    void Aplicar(const TTablas& Tablas);
    void ImportarNodosInp(const TMatrixString& T, const std::string& PatronPorDefecto);
    void ImportarEmbalsesInp(const TMatrixString& T);
    void ImportarTanquesInp(const TMatrixString& T);
    void ImportarCoordenadasInp(const TMatrixString& T);
    // Unions the file gives no coordinates: a square grid below the placed ones, spaced so that
    // the grid is as wide as they are.
    void UbicarSinCoordenadas(const TTablas& T);
    void ImportarTuberiasInp(const TMatrixString& T, bool HazenWilliams);
    void ImportarEtiquetasInp(const TMatrixString& T);
    void ImportarEmisoresInp(const TMatrixString& T);
    void ImportarValvulasInp(const TMatrixString& T, const TMatrixString& Curvas);
    void ImportarBombasInp(const TMatrixString& T, const TMatrixString& Curvas);
    void ImportarEstadosInp(const TMatrixString& T);
    void ImportarVerticesInp(const TMatrixString& T);
    // Duration and step of [TIMES]; Inicio, the start clock time, when not empty.
    void ImportarTiemposInp(const TMatrixString& T, const std::string& Inicio);
    // Tank mixing models; a tank the section leaves out keeps complete mixing.
    void ImportarMezclasInp(const TMatrixString& T);
    void AddTanqueInp(const std::string& ID, double Minimo, double Maximo, double Inicial);

    // A pressure setting of the file in the display unit set for it: metres of water in SI
    // files, psi in US ones, where a psi is 1 / 0.4333 feet of water as the format defines it.
    double PresionInp(double Valor) const;

    // Adds a line to the warning.
    void Avisar(const std::string& Texto);

    TControlRed& control_;
    std::string aviso_;
    bool hazenWilliams_ = true;
    bool si_ = true;
};
