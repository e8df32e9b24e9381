#include "users/anmeldung/serverdienst.h"

CAnmeldeServerDienst::~CAnmeldeServerDienst() = default;

bool CAnmeldeServerDienst::holeInit(const CQString&, CInitAntwort&) { return false; }
bool CAnmeldeServerDienst::login(int32_t, const CQString&, bool&) { return false; }
bool CAnmeldeServerDienst::logoff(int32_t) { return false; }
bool CAnmeldeServerDienst::passwd_aendern(const CQString&, int32_t, const CQString&, CQString&) { return false; }
bool CAnmeldeServerDienst::basis_zugang(bool, CZugangAntwort&) { return false; }
bool CAnmeldeServerDienst::benutzer_anmelden(int32_t, bool, CZugangAntwort&) { return false; }
bool CAnmeldeServerDienst::makeSession(const CQString&, int32_t, const CQString&, const CQString&) { return false; }
bool CAnmeldeServerDienst::holeAnwenderListe(bool, bool, QStringList&) { return false; }
bool CAnmeldeServerDienst::holeIstAnwender(const CQString&, bool&) { return false; }
bool CAnmeldeServerDienst::holeAnwenderKennwort(const CQString&, CQString&) { return false; }

namespace {

CAnmeldeServerDienst*& registrierter_dienst()
{
    static CAnmeldeServerDienst* dienst = nullptr;
    return dienst;
}

}  // namespace

void setze_anmelde_serverdienst(CAnmeldeServerDienst* dienst) { registrierter_dienst() = dienst; }

CAnmeldeServerDienst& gib_anmelde_serverdienst()
{
    static CAnmeldeServerDienst standard;
    CAnmeldeServerDienst* dienst = registrierter_dienst();
    return dienst ? *dienst : standard;
}
