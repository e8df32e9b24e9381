// Pieces of the refinement and settings tests: a client-mode session store,
// the customer version and the capture mode kept and restored, Qt debug
// lines collected, and catalogue helpers.
#pragma once

#include "tests/zevav/model/infobasis_testhilfe.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/erfassungsmodus.h"
#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/core/sessionvars.h"

#include <QStringList>
#include <QtGlobal>

#include <string>
#include <vector>

namespace verfeinerung_test {

// Debug lines written while the object lives.
class DebugSammler {
public:
    DebugSammler() { falt = qInstallMessageHandler(&DebugSammler::handler); zeilen().clear(); }
    ~DebugSammler() { qInstallMessageHandler(falt); }
    DebugSammler(const DebugSammler&) = delete;
    DebugSammler& operator=(const DebugSammler&) = delete;

    static QStringList& zeilen()
    {
        static QStringList z;
        return z;
    }
    int zaehle(const QString& text) const { return zeilen().count(text); }

private:
    static void handler(QtMsgType typ, const QMessageLogContext&, const QString& text)
    {
        if (typ == QtDebugMsg) zeilen().append(text);
    }
    QtMessageHandler falt;
};

class SitzungsTest : public infobasis_test::InfoBasisTest {
protected:
    SitzungsTest() : falter_modus(CSessionVars::gib_instanz().gib_modus())
    {
        // The server store (mode 1) and the client store (mode 2) each hold
        // a customer version; tests switch between them.
        CSessionVars::gib_instanz().setze_modus_wert(1);
        falte_server_version = gib_kundenversion();
        CSessionVars::gib_instanz().setze_modus_wert(2);
        falte_version = gib_kundenversion();
        falter_flag = ist_nicht_variante_23();
    }
    ~SitzungsTest() override
    {
        CSessionVars::gib_instanz().setze_modus_wert(1);
        setze_infobasis_kundenversion(falte_server_version);
        CSessionVars::gib_instanz().setze_modus_wert(2);
        setze_infobasis_kundenversion(falte_version);
        setze_nicht_variante_23(falter_flag);
        CSessionVars::gib_instanz().setze_modus_wert(falter_modus);
    }

    static void kunde(unsigned version) { setze_infobasis_kundenversion(version); }

    int falter_modus;
    unsigned falte_version = 0;
    unsigned falte_server_version = 0;
    bool falter_flag = true;
};

// The catalogue of that name; created (and so registered) when missing.
inline CInfoBasis& katalog(const QString& name)
{
    if (CInfoBasis* k = finde_infobasis(CQString(name))) return *k;
    return *new CInfoBasis(CQString(name));
}

inline const CInfoEintrag* finde(const CInfoBasis& k, const QString& code)
{
    for (const CInfoEintrag& e : k.eintraege())
        if (e.fcode == code) return &e;
    return nullptr;
}

// Number of entries of the subtree below and including code.
inline int baumgroesse(const CInfoBasis& k, const QString& code)
{
    int n = 1;
    for (const CInfoPaar& kind : k.gib_kinder_langtext(CQString(code))) n += baumgroesse(k, kind.first);
    return n;
}

inline std::vector<std::string> kindcodes(const CInfoBasis& k, const QString& vater)
{
    std::vector<std::string> c;
    for (const CInfoPaar& kind : k.gib_kinder_langtext(CQString(vater))) c.push_back(kind.first.toStdString());
    return c;
}

}  // namespace verfeinerung_test
