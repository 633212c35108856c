#pragma once
// Exceptions of the graph and of the network. Each keeps the IDs its message names.
#include <string>
#include <string_view>
#include <vector>

#include "logica/utilidades/NalvoError.h"

NALVO_DECLARAR_ERROR(TGrafoException);

class TEmbalseException : public TGrafoException {
public:
    explicit TEmbalseException(const std::string& ID);
    const std::string& GetID() const { return id_; }

private:
    std::string id_;
};

// An error naming one element.
class TElementoException : public NalvoError {
public:
    TElementoException(std::string ID, std::string mensaje) : NalvoError(std::move(mensaje)), id_(std::move(ID)) {}
    const std::string& GetID() const { return id_; }

private:
    std::string id_;
};

// An error naming an arc and a union.
class TArcoUnionException : public NalvoError {
public:
    TArcoUnionException(std::string Arco, std::string Union, std::string mensaje)
        : NalvoError(std::move(mensaje)), arco_(std::move(Arco)), union_(std::move(Union)) {}
    const std::string& GetIDArco() const { return arco_; }
    const std::string& GetIDUnion() const { return union_; }

private:
    std::string arco_;
    std::string union_;
};

class TElementoYaExisteException : public TElementoException {
public:
    explicit TElementoYaExisteException(const std::string& ID);
};

class TElementoNoEncontradoException : public TElementoException {
public:
    explicit TElementoNoEncontradoException(const std::string& ID);
};

class TArcoDeOtroGrafoException : public TElementoException {
public:
    explicit TArcoDeOtroGrafoException(const std::string& Arco);
};

class TUnionDeOtroGrafoException : public TElementoException {
public:
    explicit TUnionDeOtroGrafoException(const std::string& Union);
};

class TArcoEnLaMismaUnionException : public TArcoUnionException {
public:
    TArcoEnLaMismaUnionException(const std::string& Arco, const std::string& Union);
};

class TUnionNoPuedeTenerArcosException : public TElementoException {
public:
    explicit TUnionNoPuedeTenerArcosException(const std::string& Union);
};

class TArcoNoApuntaAUnionException : public TArcoUnionException {
public:
    TArcoNoApuntaAUnionException(const std::string& Arco, const std::string& Union);
};

class TArcoConectadoException : public TArcoUnionException {
public:
    TArcoConectadoException(const std::string& Arco, const std::string& Union);
};

class TRedException : public NalvoError {
public:
    TRedException(const std::string& Red, const std::string& Texto);
    const std::string& GetNombreRed() const { return red_; }

private:
    std::string red_;
};

class TLaUnionNoEsUnEmbalseException : public TElementoException {
public:
    explicit TLaUnionNoEsUnEmbalseException(const std::string& Union);
};

class TLaUnionNoEsUnNodoException : public TElementoException {
public:
    explicit TLaUnionNoEsUnNodoException(const std::string& Union);
};

class TElArcoNoEsUnTuboException : public TElementoException {
public:
    explicit TElArcoNoEsUnTuboException(const std::string& Arco);
};

class TNivelTanqueException : public TElementoException {
public:
    TNivelTanqueException(const std::string& Tanque, int Paso, const std::string& Texto);
    int GetPasoTiempo() const { return paso_; }
    // The same tank and step under another whole message.
    TNivelTanqueException ConMensaje(const std::string& Mensaje) const;

private:
    struct TMensajeEntero {};
    TNivelTanqueException(TMensajeEntero, const std::string& Tanque, int Paso, const std::string& Mensaje)
        : TElementoException(Tanque, Mensaje), paso_(Paso) {}

    int paso_;
};

// Gathers the tank-level errors of one step.
class TNivelesTanquesException : public NalvoError {
public:
    TNivelesTanquesException();
    void Add(const TNivelTanqueException& E) { mensajes_.push_back(E.what()); }
    int Count() const { return static_cast<int>(mensajes_.size()); }
    const std::vector<std::string>& GetMensajes() const { return mensajes_; }

private:
    std::vector<std::string> mensajes_;
};

class TNodosDesconectadosException : public NalvoError {
public:
    explicit TNodosDesconectadosException(std::vector<std::string> Uniones);
    const std::vector<std::string>& GetUniones() const { return uniones_; }
    // The IDs, each followed by a TAB, every fifth by a CR instead.
    std::string GetListaTexto() const;

private:
    std::vector<std::string> uniones_;
};

// Runs f; a failure is raised again with the prefix in front of its message, as a
// TGrafoException when it was one and as a plain error otherwise.
template <class F>
decltype(auto) ConPrefijoGrafo(std::string_view prefijo, F&& f) {
    return ConPrefijoConservando<TGrafoException>(prefijo, std::forward<F>(f));
}
