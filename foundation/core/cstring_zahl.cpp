// Number forms of CString::arg.
#include "foundation/core/cstring.h"

#include "foundation/core/zahlformat.h"

// Like the other number forms, this one formats with itoa and hands on a CString, so the choice of
// placeholder and the warning when there is none are those of the text form.
CString& CString::arg(const int& zahl, const int& breite)
{
    return arg(CString(itoa(zahl, breite)));
}

CString& CString::arg(const unsigned int& zahl, const int& breite)
{
    return arg(CString(itoa(zahl, breite)));
}

CString& CString::arg(const long& zahl, const int& breite)
{
    return arg(CString(itoa(zahl, breite)));
}

CString& CString::arg(const unsigned long& zahl, const int& breite)
{
    return arg(CString(itoa(zahl, breite)));
}

CString& CString::arg(const long long& zahl, const int& breite)
{
    return arg(CString(itoa(zahl, breite)));
}

CString& CString::arg(const unsigned long long& zahl, const int& breite)
{
    return arg(CString(itoa(zahl, breite)));
}

CString& CString::arg(const double& zahl, const int& breite, const int& nachkommastellen,
                      const int& art)
{
    // Precision and format kind go to itoa untouched, including the default -1 for
    // nachkommastellen.
    return arg(CString(itoa(zahl, breite, nachkommastellen, art)));
}
