// Solves an input file with the reference engine (EPANET 2.2 through epanet-js) and prints,
// for every hydraulic time: "T <seconds> <warning of runH>", then "N <id> <head> <demand> <type>"
// per node (type 0 junction, 1 reservoir, 2 tank) and "L <id> <flow> <status> <headloss> <start
// node> <end node>" per link, in file units.
// With a second argument, writes the engine's report file there.
// Usage: node resolver.cjs <input file> [report file]
const fs = require('fs');
const { Project, NodeProperty, LinkProperty, CountType, InitHydOption } = require('epanet-js');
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
  const nLineas = p.getCount(CountType.LinkCount);
  const salida = [];
  const extremos = [];
  for (let k = 1; k <= nLineas; ++k) {
    const { node1, node2 } = p.getLinkNodes(k);
    extremos.push(`${p.getNodeId(node1)} ${p.getNodeId(node2)}`);
  }
  // the engine reports a warning of runH as a message "(Warning n)" instead of a code
  let aviso = 0;
  for (const canal of ['warn', 'log', 'error']) {
    const original = console[canal];
    console[canal] = (...args) => {
      const m = /\(Warning (\d+)\)/.exec(args.join(' '));
      if (m) aviso = Number(m[1]);
      else original(...args);
    };
  }
  p.openH();
  p.initH(InitHydOption.NoSave);
  for (let vueltas = 0; vueltas < 100000; ++vueltas) {
    aviso = 0;
    const t = p.runH();
    salida.push(`T ${t} ${aviso}`);
    for (let i = 1; i <= nNodos; ++i) {
      salida.push(`N ${p.getNodeId(i)} ${p.getNodeValue(i, NodeProperty.Head)} ` +
                  `${p.getNodeValue(i, NodeProperty.Demand)} ${p.getNodeType(i)}`);
    }
    for (let k = 1; k <= nLineas; ++k) {
      salida.push(`L ${p.getLinkId(k)} ${p.getLinkValue(k, LinkProperty.Flow)} ` +
                  `${p.getLinkValue(k, LinkProperty.Status)} ${p.getLinkValue(k, LinkProperty.Headloss)} ` +
                  `${extremos[k - 1]}`);
    }
    if (p.nextH() <= 0) break;
  }
  p.closeH();
  p.close();
  if (process.argv[3]) fs.writeFileSync(process.argv[3], ws.readFile('red.rpt'));
  process.stdout.write(salida.join('\n') + '\n');
}

principal().catch((e) => {
  process.stderr.write(String(e) + '\n');
  process.exit(1);
});
