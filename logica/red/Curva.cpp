/*
 * Keeps a curve's points sorted at insertion, so that interpolation can scan them once from left
 * to right. Reads and insertions go through the list's cursor, which even const methods move, so
 * threads must not share a curve unguarded. Copies duplicate the points, and the destructor frees
 * them through Clear.
 */
#include "logica/red/Curva.h"

#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "logica/utilidades/NalvoError.h"

TCurva::TCurva(std::string ID)
    : TItem(std::move(ID)), puntos_(TListaOrdenadaFabrica::GetInstance()->CrearLista()) {}

TCurva::TCurva(const TCurva& otra)
    : TItem(otra), puntos_(TListaOrdenadaFabrica::GetInstance()->CrearLista()) {
    for (int k = 1; k <= otra.GetCount(); ++k) puntos_->Add(otra.GetPunto(k).Clone());
}

TCurva::~TCurva() { Clear(); }

void TCurva::AddPunto(const std::string& ID, double x, double y) {
    auto* punto = new TPunto(ID, x, y);
    for (int k = 1; k <= GetCount(); ++k) {
        // Strictly greater, so a point of equal x goes after those present: adding 3 to 1, 3, 5
        // stops at k = 3.
        if (GetPunto(k).GetX() > x) {
            puntos_->MoveTo(k);
            puntos_->Insert(punto);
            return;
        }
    }
    puntos_->Add(punto);
}

const TPunto& TCurva::GetPunto(int k) const {
    return static_cast<const TPunto&>(*puntos_->MoveTo(k));
}

const TPunto& TCurva::GetPunto(int k, double& x, double& y) const {
    const TPunto& punto = GetPunto(k);
    punto.GetValores(x, y);
    return punto;
}

void TCurva::Clear() {
    while (puntos_->Count() > 0) puntos_->DeleteAt(1);
}

std::unique_ptr<TCurva> TCurva::Copiar(const std::string& nuevoID) const {
    auto copia = std::make_unique<TCurva>(nuevoID);
    for (int k = 1; k <= GetCount(); ++k) copia->puntos_->Add(GetPunto(k).Clone());
    return copia;
}

TCurva& TCurva::GetCurvaConstante() {
    static TCurva constante("CONSTANTE");
    return constante;
}

double TCurva::Interpolar(double x) const {
    const int n = GetCount();
    if (n == 0) throw NalvoError("[TCurva.Interpolar]: La curva " + GetID() + " no tiene puntos");
    double x0, y0;
    GetPunto(1, x0, y0);
    if (n == 1 || x0 == x) return y0;
    for (int k = 2; k <= n; ++k) {
        double x1, y1;
        GetPunto(k, x1, y1);
        if (x1 == x) return y1;
        // With (0, 10) and (4, 30), x = 1 gives 10 + 1 * 20 / 4 = 15. Two points of equal x fail
        // this test, so the divisor is not zero.
        if (x0 <= x && x < x1) return y0 + (x - x0) * (y1 - y0) / (x1 - x0);
        x0 = x1;
        y0 = y1;
    }
    // x0, y0: the last point.
    return x > x0 ? y0 : GetY(1);
}
