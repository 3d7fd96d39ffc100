// Validates glTF files with the Khronos validator:
//   node validate.js [--recipes FOLDER] FILE.gltf|FOLDER...
// A folder stands for the .gltf files in it. With --recipes, every model recipe (.json) of that
// folder must have been made into a file among them: a recipe the build skipped is an error too.
// Prints each file's counts and every error, and exits 1 when any file has an error (2 when there
// was nothing to check).
const fs = require('fs');
const path = require('path');
const validator = require('gltf-validator');

async function check(file) {
  const data = new Uint8Array(fs.readFileSync(file));
  const report = await validator.validateBytes(data, {
    uri: path.basename(file),
    externalResourceFunction: (uri) =>
      Promise.resolve(new Uint8Array(fs.readFileSync(path.join(path.dirname(file), decodeURIComponent(uri))))),
  });
  const issues = report.issues;
  console.log(`${file}: ${issues.numErrors} errors, ${issues.numWarnings} warnings, ${issues.numInfos} infos`);
  for (const m of issues.messages)
    if (m.severity <= 1) console.log(`  ${m.severity === 0 ? 'error' : 'warning'} ${m.code} at ${m.pointer}: ${m.message}`);
  return issues.numErrors;
}

(async () => {
  const files = [];
  const args = process.argv.slice(2);
  let recipes = null;
  if (args[0] === '--recipes') {
    recipes = args[1];
    args.splice(0, 2);
  }
  for (const arg of args) {
    if (fs.statSync(arg).isDirectory())
      for (const name of fs.readdirSync(arg).sort())
        if (name.endsWith('.gltf')) files.push(path.join(arg, name));
    if (fs.statSync(arg).isFile()) files.push(arg);
  }
  if (files.length === 0) {
    console.log('no glTF files given');
    process.exit(2);
  }
  let errors = 0;
  if (recipes) {
    const made = new Set(files.map((f) => path.basename(f, '.gltf')));
    for (const name of fs.readdirSync(recipes).sort())
      if (name.endsWith('.json') && !made.has(path.basename(name, '.json'))) {
        console.log(`${path.join(recipes, name)}: no model was made of it`);
        errors += 1;
      }
  }
  for (const file of files) errors += await check(file);
  console.log(`${files.length} files, ${errors} errors`);
  process.exit(errors > 0 ? 1 : 0);
})().catch((e) => {
  console.log(String(e));
  process.exit(2);
});
