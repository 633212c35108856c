#pragma once
// Bridge to the hydraulic toolkit library: opens the toolkit on an input file, solves, reads
// results back in the program's units, pushes diameters, emitters and reservoir heads, and
// turns the toolkit's error codes into TEpanetException. The only caller of the toolkit.
#include <filesystem>
#include <string>
#include <vector>

#include "logica/utilidades/NalvoError.h"

// Quantities exchanged with the toolkit whose units differ between the program and the
// toolkit's file; SinCambio for those in the same unit on both sides.
enum class TMagnitudToolkit { SinCambio, Diametro, Caudal, Presion };

// The toolkit calls the bridge uses; the real library by default, a fake in tests.
class TToolkit {
public:
    virtual ~TToolkit() = default;
    virtual int ENopen(const std::string& Entrada, const std::string& Reporte, const std::string& Salida) = 0;
    virtual int ENclose() = 0;
    virtual int ENsolveH() = 0;
    virtual int ENopenH() = 0;
    virtual int ENinitH(int Bandera) = 0;
    virtual int ENrunH(long& Tiempo) = 0;
    virtual int ENnextH(long& Paso) = 0;
    virtual int ENcloseH() = 0;
    virtual int ENgettimeparam(int Parametro, long& Valor) = 0;
    virtual int ENgetpatternindex(const std::string& ID, int& Indice) = 0;
    virtual int ENgetpatternlen(int Indice, int& Longitud) = 0;
    virtual int ENgetpatternvalue(int Indice, int Periodo, double& Valor) = 0;
    virtual int ENgetnodeindex(const std::string& ID, int& Indice) = 0;
    virtual int ENgetnodevalue(int Indice, int Parametro, double& Valor) = 0;
    virtual int ENsetnodevalue(int Indice, int Parametro, double Valor) = 0;
    virtual int ENgetlinkid(int Indice, std::string& ID) = 0;
    virtual int ENgetlinkvalue(int Indice, int Parametro, double& Valor) = 0;
    virtual int ENsetlinkvalue(int Indice, int Parametro, double Valor) = 0;
};

// Error of the toolkit, with its code. A nonzero code closes the toolkit and deletes the
// work files "temp.tmp" and "rtemp.tmp".
class TEpanetException : public NalvoError {
public:
    explicit TEpanetException(int Codigo);
    int GetCodigo() const { return codigo_; }
    void GetMensaje(std::string& Texto) const { Texto = Mensaje(); }
    // Text of a toolkit error code ("Error." when unknown; empty for 0).
    static std::string MensajeCodigo(int Codigo);

private:
    int codigo_;
};

class TControlEpanet {
public:
    static TControlEpanet& GetInstance();

    // Program unit per unit of the toolkit's file for a quantity.
    static double FactorUnidad(TMagnitudToolkit Magnitud);

    // Toolkit to call from now on; nullptr goes back to the real library.
    void SetToolkit(TToolkit* Toolkit);
    TToolkit& GetToolkit() { return *toolkit_; }

    // The process's private work folder (created on first use) and the work files in it.
    static const std::filesystem::path& GetCarpetaTrabajo();
    static std::filesystem::path GetArchivoEntrada();
    static std::filesystem::path GetArchivoReporte();
    // Deletes both work files when they exist.
    static void BorrarArchivosTrabajo();

    void Abrir(const std::filesystem::path& Entrada, const std::filesystem::path& Reporte);
    int Cerrar();
    // The toolkit's code: 0, a warning from 1 to 6, or an error above 6.
    int ResolverH();
    void AbrirHidraulica();
    long CorrerPaso();
    long SiguientePaso();
    void CerrarTodo();
    void Evaluar(int Modo);
    // Last warning (1 to 6) of ResolverH, CorrerPaso or Evaluar; 0 when none.
    int GetUltimoAviso() const { return aviso_; }
    void LimpiarAviso() { aviso_ = 0; }

    double GetLGHNodo(int Indice);
    void GetIdTubo(int Indice, std::string& ID);
    double GetValorElemento(int Indice, const std::string& Tipo, const std::string& Variable);
    void SetLGHEmbalse(const std::string& ID, double LGH);
    void SetCoeficienteEmisor(const std::string& ID, double Valor);
    void SetDiametro(int Indice, double D);

    int GetNumPeriodosPatron(const std::string& PatronID);
    void GetTiemposPatron(const std::string& PatronID, std::vector<int>& Tiempos);
    void GetValoresPatron(const std::string& PatronID, std::vector<double>& Valores);
    // The pattern's multipliers as the file gives them, with the pattern step and start in
    // seconds.
    void GetMultiplicadoresPatron(const std::string& PatronID, std::vector<double>& Valores, long& Paso, long& Inicio);

    TControlEpanet(const TControlEpanet&) = delete;
    TControlEpanet& operator=(const TControlEpanet&) = delete;

private:
    TControlEpanet();
    double GetValorTubo(int Indice, const std::string& Variable);
    double GetValorNodo(int Indice, const std::string& Variable);
    void SetValorNodo(const std::string& ID, int Parametro, double Valor, const std::string& Etiqueta);
    // Pattern step, start and period count of a pattern; 102 leaves them at 0.
    int LeerTiemposPatron(const std::string& PatronID, long& PasoPatron, long& InicioPatron);

    TToolkit* toolkit_;
    int aviso_ = 0;
};
