// Water quality of an input file with the reference engine (EPANET 2.2 through epanet-js):
// prints "T <seconds>" at every whole hour of the quality run, then "N <id> <quality>" per node,
// in the file's units (hours for age). With "AGE" as second argument the run computes water age
// instead of the file's constituent, from age 0 everywhere (the file's initial qualities are
// not ages).
// Usage: node calidad.cjs <input file> [AGE]
const fs = require('fs');
const { Project, NodeProperty, CountType, InitHydOption, QualityType } = require('epanet-js');
const { Workspace } = require('epanet-js/slim');
const motor = require('epanet-js/engines/v2.2');

async function principal() {
  const ws = new Workspace();
  const wasm = fs.readFileSync(require.resolve('epanet-js/engines/v2.2').replace(/index\.cjs$/, 'EpanetEngine.wasm'));
  await ws.loadModuleVersion(() => motor.default({ wasmBinary: wasm }));
  const p = new Project(ws);
  ws.writeFile('red.inp', fs.readFileSync(process.argv[2], 'utf8'));
  p.open('red.inp', 'red.rpt', '');
  const nNodos = p.getCount(CountType.NodeCount);
  if (process.argv[3] === 'AGE') {
    p.setQualityType(QualityType.Age, '', '', '');
    for (let i = 1; i <= nNodos; ++i) p.setNodeValue(i, NodeProperty.Initqual, 0);
  }
  const salida = [];
  p.solveH();
  p.openQ();
  p.initQ(InitHydOption.NoSave);
  for (let vueltas = 0; vueltas < 1000000; ++vueltas) {
    const t = p.runQ();
    if (t % 3600 === 0) {
      salida.push(`T ${t}`);
      for (let i = 1; i <= nNodos; ++i) salida.push(`N ${p.getNodeId(i)} ${p.getNodeValue(i, NodeProperty.Quality)}`);
    }
    if (p.nextQ() <= 0) break;
  }
  p.closeQ();
  p.close();
  process.stdout.write(salida.join('\n') + '\n');
}

principal().catch((e) => {
  process.stderr.write(String(e) + '\n');
  process.exit(1);
});
