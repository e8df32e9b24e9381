// The server's one composition root registers what the running server needs.
#include "O2_server_Zevav/kora_server_dienste.h"

#include "foundation/widgets/excelausgabe.h"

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

}  // namespace
