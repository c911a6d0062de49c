// A fresh player's save that starts on a given level, written into the browser's storage the way the game's
// save folder keeps it (one IndexedDB database per mounted folder, one record per file), before the game runs.
const FOLDER = '/save';
const FILE = '/save/progress.json';
const FILE_MODE = 0o100644;
const DB_VERSION = 21;

export async function presetSave(page, siteUrl, level) {
  await page.goto(siteUrl + 'version.txt');
  await page.evaluate(({folder, file, mode, version, text}) => new Promise((done, fail) => {
    const request = indexedDB.open(folder, version);
    request.onupgradeneeded = () => {
      const store = request.result.createObjectStore('FILE_DATA');
      store.createIndex('timestamp', 'timestamp', {unique: false});
    };
    request.onerror = () => fail(request.error);
    request.onsuccess = () => {
      const transaction = request.result.transaction(['FILE_DATA'], 'readwrite');
      const contents = new TextEncoder().encode(text);
      transaction.objectStore('FILE_DATA').put({timestamp: new Date(), mode, contents}, file);
      transaction.oncomplete = () => done();
      transaction.onerror = () => fail(transaction.error);
    };
  }), {folder: FOLDER, file: FILE, mode: FILE_MODE, version: DB_VERSION,
    text: JSON.stringify({CurrentLevelCount: level - 1}) + '\n'});
}
