#pragma once
// An action paired with a group by their names; the key names both.
#include <string>
#include <utility>

class TOperacion {
public:
    TOperacion(std::string Accion, std::string Grupo) : accion_(std::move(Accion)), grupo_(std::move(Grupo)) {}

    const std::string& GetAccion() const { return accion_; }
    const std::string& GetGrupo() const { return grupo_; }
    std::string GetNombre() const { return ConstruirNombre(accion_, grupo_); }
    // Accion + "-EN EL GRUPO-" + Grupo.
    static std::string ConstruirNombre(const std::string& Accion, const std::string& Grupo) {
        return Accion + "-EN EL GRUPO-" + Grupo;
    }

private:
    std::string accion_;
    std::string grupo_;
};
