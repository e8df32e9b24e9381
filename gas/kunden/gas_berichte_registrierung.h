// Start-up registration of the gas XML reports, mails, templates and the BNetzA start.
#pragma once

void registriere_gas_berichte_und_mails();
