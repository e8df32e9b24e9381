<?xml version="1.0" encoding="UTF-8"?>
<!-- Water work record for printing: the fault's key, the report and the
     site, every further value of the fault in one table, then lines for
     the work done, the time and the signatures. Parameters: titel,
     bearbeiter. -->
<xsl:stylesheet version="2.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>
  <xsl:param name="titel" select="'Arbeitsnachweis Wasser'"/>
  <xsl:param name="bearbeiter" select="''"/>

  <xsl:template match="/">
    <html>
      <head>
        <meta http-equiv="Content-Type" content="text/html; charset=utf-8"/>
        <title><xsl:value-of select="$titel"/></title>
        <style type="text/css">
          table { border-collapse: collapse; width: 100%; }
          td { border: 1px solid black; padding: 3px; }
          td.leer { height: 4em; }
        </style>
      </head>
      <body>
        <h1><xsl:value-of select="$titel"/></h1>
        <xsl:for-each select="//Stoerungsdaten">
          <table>
            <xsl:for-each select=".//*[not(*) and normalize-space(.) != '']">
              <tr>
                <td><xsl:value-of select="translate(local-name(), '_', ' ')"/></td>
                <td><xsl:value-of select="."/></td>
              </tr>
            </xsl:for-each>
          </table>
        </xsl:for-each>
        <h2>Ausgeführte Arbeiten</h2>
        <table>
          <tr><td class="leer"/></tr>
        </table>
        <table>
          <tr>
            <td>Beginn</td><td/>
            <td>Ende</td><td/>
          </tr>
          <tr>
            <td>Monteur</td>
            <td><xsl:value-of select="$bearbeiter"/></td>
            <td>Unterschrift</td><td class="leer"/>
          </tr>
        </table>
      </body>
    </html>
  </xsl:template>
</xsl:stylesheet>
