// Checks of names and column types before they are put into SQL text.
#pragma once

class QString;

// True when the name matches [A-Za-z_][A-Za-z0-9_]*.
bool ist_sql_name(const QString& name);
// True for a column type made of such words separated by blanks, each word
// optionally followed by parentheses holding letters, digits, "_", "," and
// blanks: "VARCHAR(40)", "DOUBLE PRECISION", "NUMBER(10, 2)",
// "VARCHAR2(100 CHAR)". Quotes, semicolons and comment marks never pass.
bool ist_sql_typ(const QString& typ);
