#include "gas/seiten/unterbrechung/gas_unterbrechung_dienste.h"

namespace {

FGasVUListe& vu_liste()
{
    static FGasVUListe f;
    return f;
}

FGasVUGenerator& vu_generator()
{
    static FGasVUGenerator f;
    return f;
}

}  // namespace

void registriere_gas_vu_liste(FGasVUListe fabrik) { vu_liste() = std::move(fabrik); }
const FGasVUListe& gib_gas_vu_liste() { return vu_liste(); }
void registriere_gas_vu_generator(FGasVUGenerator generator) { vu_generator() = std::move(generator); }
const FGasVUGenerator& gib_gas_vu_generator() { return vu_generator(); }
