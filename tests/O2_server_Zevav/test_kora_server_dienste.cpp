// The server's one composition root registers what the running server needs.
#include "O2_server_Zevav/kora_server_dienste.h"

#include "foundation/widgets/excelausgabe.h"
#include "zevav/db/stoerung_excel_import.h"
#include "zevav/db/stoerungsliste_dienste.h"
#include "zevav/db/strukturen_erzeugen.h"
#include "zevav/model/stoerung_eintraege.h"
#include "zevav/model/stoerungsliste.h"

#include <gtest/gtest.h>

namespace {

TEST(KoraServerDienste, RegistriertDieExcelAusgabe)
{
    CExcelAusgabe* vorher = gib_excel_ausgabe();
    setze_excel_ausgabe(nullptr);
    registriere_kora_server_dienste();
    EXPECT_NE(gib_excel_ausgabe(), nullptr);
    setze_excel_ausgabe(vorher);
}

// The data model's and the database layer's services of the shared layers
// are the server's too: its fault lists, imports and evaluations use them.
TEST(KoraServerDienste, RegistriertDieDiensteVonModellUndDatenbank)
{
    registriere_kora_server_dienste();
    const SStoerungEintragDienste& eintraege = gib_stoerung_eintrag_dienste();
    EXPECT_TRUE(eintraege.bekanntgabe_code && eintraege.bekanntgabe_text && eintraege.setze_label_text);
    const SStoerungslisteDienste& liste = gib_stoerungsliste_dienste();
    EXPECT_TRUE(liste.schreibe_betriebsmittelstatistik && liste.leere_betriebsmittelstatistik);
    const CImport::SStoerungslisteDienste& laden = CImport::gib_stoerungsliste_dienste();
    EXPECT_TRUE(laden.berechne_datenschnittstelle && laden.ist_vu_ueberschneidung_offen &&
                laden.bestimme_vu_ueberschneidung);
    EXPECT_TRUE(static_cast<bool>(CImport::gib_excel_import_dienste().spannungseinbrueche_erfassen));
    EXPECT_TRUE(static_cast<bool>(gib_struktur_dienste().neue_struktur));
}

}  // namespace
