<?xml version="1.0" encoding="UTF-8"?>
<!-- District-heating network report: the network's general data (year,
     operator, network number and name), its further values and its remark
     lines, each value under its element name. Parameters: titel, bearbeiter. -->
<xsl:stylesheet version="2.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>
  <xsl:param name="titel" select="'Netzbericht'"/>
  <xsl:param name="bearbeiter" select="''"/>

  <xsl:template match="/">
    <html>
      <head>
        <meta http-equiv="Content-Type" content="text/html; charset=utf-8"/>
        <title><xsl:value-of select="$titel"/></title>
        <style type="text/css">
          table { border-collapse: collapse; margin-bottom: 1em; }
          td { border: 1px solid #808080; padding: 2px 6px; }
          td.name { font-weight: bold; }
        </style>
      </head>
      <body>
        <h1><xsl:value-of select="$titel"/></h1>
        <xsl:if test="$bearbeiter != ''">
          <p><xsl:value-of select="concat('Bearbeiter: ', $bearbeiter)"/></p>
        </xsl:if>
        <xsl:for-each select="//Netz">
          <xsl:for-each select="descendant-or-self::*[*[not(*) and normalize-space(.) != '']]">
            <h2><xsl:value-of select="translate(local-name(), '_', ' ')"/></h2>
            <table>
              <xsl:for-each select="*[not(*) and normalize-space(.) != '']">
                <tr>
                  <td class="name"><xsl:value-of select="translate(local-name(), '_', ' ')"/></td>
                  <td><xsl:value-of select="."/></td>
                </tr>
              </xsl:for-each>
            </table>
          </xsl:for-each>
        </xsl:for-each>
      </body>
    </html>
  </xsl:template>
</xsl:stylesheet>
