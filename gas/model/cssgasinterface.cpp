/*
 * Registers the class with the object base, defines its destructor and prints its fixed name.
 */
#include "gas/model/cssgasinterface.h"

#include <ostream>

ORV_KLASSE_DEF_NAME(CSSGasInterface, CObjekt, "CSSGasInterface")

CSSGasInterface::~CSSGasInterface() = default;

void CSSGasInterface::ausgabe(std::ostream& os) const { os << "CSSGasInterface"; }
