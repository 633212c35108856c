/*
 * Builds each unit family by handing a dimension code and an ordered list of names to the
 * TUnidades constructor, which creates the items and fills the list. The names must match the
 * converter's factor tables byte for byte, because an item whose name has no row there converts
 * with factor 1 and raises no error.
 */
#include "logica/utilidades/Unidades.h"

// The factory is dereferenced at once, so it must not be null, and it is kept for Clonar, so it
// must outlive any family still to be cloned.
TUnidades::TUnidades(const TListaGenericaFabrica* fabrica, uint8_t dimension,
                     std::initializer_list<const char*> nombres)
    : fabrica_(fabrica), lista_(fabrica->CrearLista()) {
    for (const char* nombre : nombres) {
        unidades_.push_back(std::make_unique<TUnidadItem>(nombre, dimension));
        // The list gets a raw pointer while unidades_ owns the item. Growth of the vector moves
        // only the owning pointers, so the addresses in the list stay valid.
        lista_->Add(unidades_.back().get());
    }
}

TUnidadesLongitud::TUnidadesLongitud(const TListaGenericaFabrica* f)
    : TUnidades(f, dimLongitud, {"Metros", "Kilometros", "Pies", "Millas"}) {}

// Shares dimLongitud with TUnidadesLongitud, so units of the two families convert into each other:
// 1 Kilometros is 1000000 Milimetros.
TUnidadesDiametro::TUnidadesDiametro(const TListaGenericaFabrica* f)
    : TUnidades(f, dimLongitud, {"Metros", "Milimetros", "Centimetros", "Pulgadas", "Milipies"}) {}

TUnidadesCaudal::TUnidadesCaudal(const TListaGenericaFabrica* f)
    : TUnidades(f, dimCaudal,
                {"m^3/s", "m3/min", "m^3/h", "Lps", "L/Min", "Pies^3/s", "Pies^3/min",
                 "MegaGalón/día", "Acre-Pie/día", "MegaLitro/día", "m^3/día", "Galones/min",
                 "MegaGalónImperial/día"}) {}

TUnidadesTiempo::TUnidadesTiempo(const TListaGenericaFabrica* f)
    : TUnidades(f, dimTiempo, {"Seg", "Min", "Horas", "Dias"}) {}

TUnidadesVelocidad::TUnidadesVelocidad(const TListaGenericaFabrica* f)
    : TUnidades(f, dimVelocidad, {"m/s", "Km/h", "Pies/s", "Milla/Hora"}) {}

// The order differs from that of the factor table, which does no harm because factors are found by
// name.
TUnidadesPresion::TUnidadesPresion(const TListaGenericaFabrica* f)
    : TUnidades(f, dimPresion,
                {"Pascales", "M.C.A.", "Mega Pascales", "Atmosferas", "Milimetros Hg", "KPa",
                 "PSI", "Bar", "Pulg Hg", "Kgf/cm^2"}) {}

TUnidadesConcentracion::TUnidadesConcentracion(const TListaGenericaFabrica* f)
    : TUnidades(f, dimConcentracion,
                {"Kg/m^3", "g/m^3", "g/litro", "mg/litro", "micro g/litro", "g/cm^3",
                 "mg/m^3"}) {}

TUnidadesVolumen::TUnidadesVolumen(const TListaGenericaFabrica* f)
    : TUnidades(f, dimVolumen, {"m3", "Lts", "Pies^3", "acre-Pie", "Galón(U.S.A.)"}) {}

TUnidadesAdimensional::TUnidadesAdimensional(const TListaGenericaFabrica* f)
    : TUnidades(f, dimAdimensional, {"-"}) {}

TUnidadesCaudal_PresionX::TUnidadesCaudal_PresionX(const TListaGenericaFabrica* f)
    : TUnidades(f, dimCoeficienteEmisor, {"(m^3/s)/m^x", "(Lps)/m^x"}) {}

TUnidadesAlpha::TUnidadesAlpha(const TListaGenericaFabrica* f)
    : TUnidades(f, dimAlpha, {"s^2/m^5", "s^2/pies^5", "min^2/m^5"}) {}

TUnidadesBeta::TUnidadesBeta(const TListaGenericaFabrica* f)
    : TUnidades(f, dimBeta, {"s/m^2", "s/pies^2", "min/m^2"}) {}

// These items carry dimArea themselves, which lets them convert although GetDimension does not
// know their names.
TUnidadesArea::TUnidadesArea(const TListaGenericaFabrica* f)
    : TUnidades(f, dimArea, {"m^2", "cm^2", "pies^2", "pulg^2", "Hectarea", "Km^2", "Acre"}) {}

TUnidadesCoefReacCuerpo::TUnidadesCoefReacCuerpo(const TListaGenericaFabrica* f)
    : TUnidades(f, dimCoefReacCuerpo, {"1/día", "1/hora", "1/min"}) {}

TUnidadesCoefReacPared::TUnidadesCoefReacPared(const TListaGenericaFabrica* f)
    : TUnidades(f, dimCoefReacPared, {"m/día", "pies/día"}) {}
