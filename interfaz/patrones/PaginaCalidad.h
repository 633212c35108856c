#pragma once
// One element page of the water-quality frame without its widgets: the element kind, the
// columns and fill buttons, the table it shows and how its rows are stored. Each value column
// is shown in the unit of its column; a cell left as shown is stored back unchanged.
#include <string>
#include <vector>

class TControlGUI;
class TMatrizGenerica;

class TPaginaCalidad {
public:
    // A fill button: the edit it reads and the column it writes; with horas, the typed hours
    // are written as an age in the column's unit.
    struct TRelleno {
        const char* edit;
        const char* boton;
        const char* etiqueta;
        int columna;
        bool horas;
    };
    struct TDefinicion {
        const char* pagina;      //!< tab caption
        const char* grid;
        const char* tipo;        //!< element kind keyword of the controller
        const char* actualizar;  //!< name of the page's "Actualizar" button
        std::vector<std::string> titulos;  //!< row 0; column c > 0 is the variable of column c
        int columnasUnidad;                //!< value columns 1 .. n shown in a unit
        std::vector<TRelleno> rellenos;
    };
    // Reservoirs, junctions, tanks and pipes, in page order.
    static const std::vector<TDefinicion>& Definiciones();
    // The tank mixing models, sorted.
    static const std::vector<std::string>& ModelosMezcla();
    // Column of the tanks' mixing model.
    static constexpr int kColumnaMezcla = 4;

    explicit TPaginaCalidad(const TDefinicion& Definicion) : def_(Definicion) {}
    const TDefinicion& Definicion() const { return def_; }

    int NumeroElementos(TControlGUI& Gui) const;
    // The current display unit of each unit column.
    std::vector<std::string> Unidades(TControlGUI& Gui) const;
    // Writes the element rows (from 1; column 0 the ID) into the matrix, values in the current
    // display units, and remembers what it wrote.
    void Cargar(TControlGUI& Gui, TMatrizGenerica& Matriz);
    // Reads every element row of the matrix first (a cell that is no number names its element
    // and changes nothing), then hands the units back and stores every row.
    void Guardar(TControlGUI& Gui, TMatrizGenerica& Matriz, const std::vector<std::string>& Unidades);
    // The text a fill button writes for the typed text.
    std::string ValorRelleno(TControlGUI& Gui, const TRelleno& Relleno, const std::string& Texto) const;

private:
    struct TFilaCargada {
        std::string id;
        std::vector<std::string> mostrados;  //!< text shown in each unit column
        std::vector<double> internos;        //!< its value in internal units
    };
    // A value read back: as typed (display unit) or, left as shown, in internal units.
    struct TValorLeido {
        double valor;
        bool interno;
    };
    // A row read back, with the tank's mixing model and fraction.
    struct TFilaLeida {
        std::string id;
        std::vector<TValorLeido> valores;
        std::string mezcla;
        double fraccion = 0;
    };
    TFilaLeida LeerFila(TControlGUI& Gui, TMatrizGenerica& Matriz, int Fila) const;
    void GuardarFila(TControlGUI& Gui, const TFilaLeida& Fila) const;
    double EnUnidad(TControlGUI& Gui, int Columna, const TValorLeido& Valor) const;
    double Interno(TControlGUI& Gui, int Columna, const TValorLeido& Valor) const;
    const std::string& Variable(int Columna) const { return def_.titulos[Columna]; }

    const TDefinicion& def_;
    std::vector<TFilaCargada> cargadas_;
};
