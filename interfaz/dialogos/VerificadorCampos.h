#pragma once
// The enter and exit checks of a dialog's number fields: entering a field keeps its text as the
// one previous value and paints it white; leaving it writes a valid number back in normalised
// text (white) or shows the rule's message, paints it red and puts the previous value back.
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "interfaz/dialogos/VerificacionCampo.h"

class IServicioMensajes;
class QLineEdit;
class TFiltroFoco;

class TVerificadorCampos {
public:
    explicit TVerificadorCampos(IServicioMensajes& Mensajes) : mensajes_(Mensajes) {}
    // The checks end with the checker: a field that outlives it is no longer checked.
    ~TVerificadorCampos();
    TVerificadorCampos(const TVerificadorCampos&) = delete;
    TVerificadorCampos& operator=(const TVerificadorCampos&) = delete;

    // Longitud gives the bound of the position rule at the moment of leaving; Despues runs after
    // every valid exit.
    void Agregar(QLineEdit& Edit, TReglaCampo Regla, std::function<double()> Longitud = {},
                 std::function<void()> Despues = {});

    static void Pintar(QLineEdit& Edit, bool Rechazado);
    static bool Rechazado(const QLineEdit& Edit);

private:
    void Entrar(QLineEdit& Edit);
    void Salir(QLineEdit& Edit, TReglaCampo Regla, const std::function<double()>& Longitud,
               const std::function<void()>& Despues);

    IServicioMensajes& mensajes_;
    std::string anterior_;
    std::vector<QPointer<TFiltroFoco>> filtros_;
};
