[]
[Test/Regeln]
 [Test/Regeln]
