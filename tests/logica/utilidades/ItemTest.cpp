/*
 * Checks the basic item: its mandatory ID, zeroed fields, resizable text attributes, copying and
 * comparison by ID. A small derived element stores one variable, and its arithmetic goes through
 * the same checked accessors that callers use, so cloning through the base type and the refusal of
 * unknown variables can be tried on a real subclass.
 */
#include <gtest/gtest.h>

#include <memory>

#include "logica/utilidades/HidraObjeto.h"
#include "logica/utilidades/Item.h"
#include "logica/utilidades/NalvoError.h"

namespace {

// A minimal concrete element: one variable "X".
class TElementoPrueba : public THidraObjeto {
public:
    using THidraObjeto::THidraObjeto;
    // Copies as its own class, so a clone made through a base pointer keeps x_. The caller owns
    // the result.
    TElementoPrueba* Clone() const override { return new TElementoPrueba(*this); }
    // The value is read first, so an unknown variable throws before anything is written.
    void AplicarSuma(const std::string& v, double x) override { SetValor(v, GetValor(v) + x); }
    void AplicarResta(const std::string& v, double x) override { SetValor(v, GetValor(v) - x); }
    void AplicarMultiplicacion(const std::string& v, double x) override { SetValor(v, GetValor(v) * x); }
    void AplicarDivision(const std::string& v, double x) override { SetValor(v, GetValor(v) / x); }
    void AplicarSustitucion(const std::string& v, double x) override { SetValor(v, x); }
    double GetValor(const std::string& v) override {
        Comprobar(v);
        return x_;
    }
    // The step is ignored: the element holds one value for all of them.
    double GetValorEnPaso(const std::string& v, int) override { return GetValor(v); }
    void SetValor(const std::string& v, double x) override {
        Comprobar(v);
        x_ = x;
    }

private:
    // Shared by both accessors, so reading and writing refuse the same names.
    static void Comprobar(const std::string& v) {
        if (v != "X") throw NalvoError("Variable " + v + " no definida");
    }
    double x_ = 0;
};

TEST(TItem, EmptyIdIsRefusedAndZeroIsValid) {
    EXPECT_EQ(TItem("0").GetID(), "0");
    try {
        TItem vacio("");
        FAIL();
    } catch (const NalvoError& e) {
        EXPECT_STREQ(e.what(), "[TItem.Init]: Imposible crear TItem sin ID");
    }
    // The derived class inherits the constructor and with it the check of the ID.
    EXPECT_THROW(TElementoPrueba(""), NalvoError);
}

TEST(TItem, FreshItemHasZeroFields) {
    TItem item("A");
    EXPECT_EQ(item.GetTexto(), "A");
    EXPECT_EQ(item.GetSector(), 0);
    EXPECT_EQ(item.GetEnteroAuxiliar(), 0);
    EXPECT_EQ(item.GetValorAuxiliar(), 0.0);
    EXPECT_EQ(item.GetNumAtributos(), 0);
    EXPECT_EQ(item.GetNumeroSecuencia(), 0);
}

TEST(TItem, CopyHasOwnAttributesAndNoSequenceNumber) {
    TItem item("P1");
    for (const char* a : {"x", "y", "z"}) item.AddAtributo(a);
    item.SetSector(4);
    item.SetEnteroAuxiliar(7);
    item.SetValorAuxiliar(2.5);
    item.SetNumeroSecuencia(9);

    // Clone hands over a new object, and the smart pointer frees it even if an assertion ends the
    // test early.
    std::unique_ptr<TItem> copia(item.Clone());
    EXPECT_EQ(copia->GetID(), "P1");
    EXPECT_EQ(copia->GetSector(), 4);
    EXPECT_EQ(copia->GetEnteroAuxiliar(), 7);
    EXPECT_EQ(copia->GetValorAuxiliar(), 2.5);
    // The number is given by a list when the item is added to it, so the 9 stays with the original
    // and the copy starts at 0.
    EXPECT_EQ(copia->GetNumeroSecuencia(), 0);
    // Stops the test here if it fails, since the next lines index the attributes.
    ASSERT_EQ(copia->GetNumAtributos(), 3);
    EXPECT_EQ(copia->GetAtributo(2), "z");
    // Changing the copy must leave the original's "x" alone: the attributes are not shared.
    copia->SetAtributo(0, "cambiado");
    EXPECT_EQ(item.GetAtributo(0), "x");
}

TEST(TItem, CloneKeepsTheConcreteClass) {
    TElementoPrueba e("N1");
    e.SetValor("X", 3);
    // Cloned through the base type on purpose. Had the copy been cut down to a plain TItem, the
    // cast below would give null.
    std::unique_ptr<TItem> copia(static_cast<const TItem&>(e).Clone());
    auto* elemento = dynamic_cast<TElementoPrueba*>(copia.get());
    ASSERT_NE(elemento, nullptr);
    EXPECT_EQ(elemento->GetValor("X"), 3);
    elemento->AplicarMultiplicacion("X", 2);
    EXPECT_EQ(elemento->GetValor("X"), 6);
    EXPECT_THROW(elemento->AplicarSuma("Y", 1), NalvoError);
}

TEST(TItem, AttributeCountFollowsResize) {
    TItem item("A");
    item.AddAtributo("uno");
    EXPECT_EQ(item.GetNumAtributos(), 1);
    EXPECT_EQ(item.GetAtributo(0), "uno");
    // Growing from 1 to 3 fills the new places with empty text; shrinking to 0 is allowed, a
    // negative count is not.
    item.SetNumAtributos(3);
    EXPECT_EQ(item.GetAtributo(2), "");
    item.SetNumAtributos(0);
    EXPECT_EQ(item.GetNumAtributos(), 0);
    EXPECT_THROW(item.SetNumAtributos(-1), NalvoError);
}

TEST(TItem, AttributeOutsideRangeIsRefused) {
    TItem item("A");
    item.SetNumAtributos(2);
    // With two attributes the valid indexes are 0 and 1; these are the nearest ones outside.
    for (int i : {-1, 2}) {
        EXPECT_THROW(item.GetAtributo(i), NalvoError) << i;
        EXPECT_THROW(item.SetAtributo(i, "x"), NalvoError) << i;
    }
    try {
        item.GetAtributo(5);
        FAIL();
    } catch (const NalvoError& e) {
        EXPECT_STREQ(e.what(), "[TItem.GetAtributo]: El atributo 5 no existe (atributos: 2)");
    }
}

TEST(TItem, IdOrderIsBytewiseUnsigned) {
    struct Caso {
        const char* a;
        const char* b;
        int esperado;
    };
    // The first byte of "ñ" is 0xC3, 195 unsigned, which is above the 122 of "z"; read as a signed
    // char it would be -61 and sort first. A prefix precedes the longer text, and "10" precedes
    // "9" because no numbers are compared.
    const Caso casos[] = {{"10", "9", -1}, {"Z", "a", -1}, {"ab", "abc", -1}, {"b", "b", 0},
                          {"\xC3\xB1", "z", 1}, {"100", "10", 1}};
    for (const auto& c : casos) {
        EXPECT_EQ(TItem::CompararPorID(TItem(c.a), TItem(c.b)), c.esperado) << c.a << " " << c.b;
    }
}

}  // namespace
