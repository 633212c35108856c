#pragma once
// Reader of ".cal" scenario files: comma-separated lines that make groups of elements (section
// PRIMARIO), groups combined from groups (GRUPO) and actions on groups (ACCION). Groups and
// actions go into the network controller as the lines are read; the operations (action on
// group) are handed to the caller. A file that fails leaves the groups and actions as they were.
#include <memory>
#include <string>
#include <vector>

#include "logica/grupos/Operacion.h"
#include "logica/utilidades/Tokenizer.h"

class TControlRed;

class TLectorArchivosCal {
public:
    // Reads the file at once. A line that fails: "Línea: " + n + ": \" " + line + "\"". A file
    // that makes no group and no action fails too.
    explicit TLectorArchivosCal(std::string Archivo);

    // The operations read, in file order; the caller takes them.
    std::vector<std::unique_ptr<TOperacion>> GetOperaciones();

    static bool EsTipoValido(const std::string& Tipo);
    static bool EsPropiedadValida(const std::string& Propiedad);
    static bool EsComparadorValido(const std::string& Comparador);
    static bool EsOperadorGrupoValido(const std::string& Operador);
    static bool EsAccionValida(const std::string& Accion);
    static std::string TraducirTipo(const std::string& Tipo);
    static std::string TraducirPropiedad(const std::string& Propiedad);
    static std::string TraducirComparador(const std::string& Comparador) { return Comparador; }
    static std::string TraducirOperadorGrupo(const std::string& Operador);
    static std::string TraducirAccion(const std::string& Accion);
    // The unit the format gives the values of a condition on that kind and variable.
    static std::string GetUnidadPropiedad(const std::string& Tipo, const std::string& Variable);

private:
    enum class TSeccion { Ninguna, Primario, Grupo, Accion };

    void Leer();
    void LeerLineas(const std::vector<std::string>& Lineas);
    // Each reader tells whether the line made a group or an action (false: a line ignored).
    bool LeerLinea(TSeccion Seccion, const std::string& Linea);
    bool LeerPrimario(const TTokenizer& Campos);
    void LeerValores(const TTokenizer& Campos, const std::string& Nombre, const std::string& Tipo);
    bool LeerCondicion(const TTokenizer& Campos, const std::string& Nombre, const std::string& Tipo);
    bool LeerGrupo(const TTokenizer& Campos);
    bool LeerAccion(const TTokenizer& Campos);

    std::string archivo_;
    // Some line made a group or an action: a file without any (random bytes, an empty file) is refused.
    bool leido_ = false;
    std::vector<std::unique_ptr<TOperacion>> operaciones_;
    TControlRed& control_;
};
