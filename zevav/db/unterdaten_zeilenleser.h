// Template bodies of CZeilenleser (they need the database object's reads).
#pragma once

#include "foundation/widgets/czeitvdn.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/unterdaten_anweisungen.h"

namespace CImport {

template <class F> void CZeilenleser::text(unsigned int spalte, F f) const
{
    if (hat(spalte)) f(CIDataBase::gib_sql_string(wert(spalte)));
}
template <class F> void CZeilenleser::std_text(unsigned int spalte, F f) const
{
    if (hat(spalte)) f(CIDataBase::gib_sql_stdstring(wert(spalte)));
}
template <class F> void CZeilenleser::std_text_getrimmt(unsigned int spalte, F f) const
{
    if (hat(spalte)) f(CIDataBase::gib_sql_stdstring_getrimmt(wert(spalte)));
}
template <class F> void CZeilenleser::ganz(unsigned int spalte, F f) const
{
    if (hat(spalte)) f(CIDataBase::gib_sql_int(wert(spalte)));
}
template <class F> void CZeilenleser::ganz_undefiniert(unsigned int spalte, F f) const
{
    if (hat(spalte)) f(CIDataBase::gib_sql_int_roh(wert(spalte)));
}
template <class F> void CZeilenleser::zahl(unsigned int spalte, F f) const
{
    if (hat(spalte)) f(CIDataBase::gib_sql_double_roh(wert(spalte)));
}
template <class F> void CZeilenleser::flag(unsigned int spalte, F f) const
{
    if (hat(spalte)) f(CIDataBase::gib_sql_bool(wert(spalte), false));
}
template <class F> void CZeilenleser::zeit(unsigned int spalte, F f) const
{
    if (hat(spalte)) f(CIDataBase::gib_sql_zeit(wert(spalte)));
}

}  // namespace CImport
