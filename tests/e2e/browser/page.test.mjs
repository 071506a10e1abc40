// The page in Debian's headless Chromium, driven by playwright-core, against
// the real web server with the page library. Screenshots go to NATAL_ARTIFACTS.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtempSync, mkdirSync, readdirSync, rmSync, symlinkSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

const env = (name) => {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set`);
  return value;
};
const artifacts = env('NATAL_ARTIFACTS');
const folder = mkdtempSync(path.join(tmpdir(), 'natal-browser-'));
const data = path.join(folder, 'data');
const pictures = path.join(folder, 'pictures');
let host, address, browser;

function startHost() {
  mkdirSync(data);
  mkdirSync(pictures);
  for (const name of readdirSync(env('NATAL_DATA_DIR'))) symlinkSync(path.join(env('NATAL_DATA_DIR'), name), path.join(data, name));
  host = spawn(env('NATAL_HTTPD'), ['--library', env('NATAL_PAGE_LIBRARY'), '--port', '0', '--data-dir', data,
    '--picture-dir', pictures, '--access-log', 'off', '--set', `state_dir=${folder}`], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let out = '';
    const timer = setTimeout(() => reject(new Error('the web server did not start')), 20000);
    host.stdout.on('data', (chunk) => {
      out += chunk;
      const match = out.match(/open (http:\/\/127\.0\.0\.1:\d+\/exe\/orva_natal_chart)/);
      if (match) { clearTimeout(timer); resolve(match[1]); }
    });
    host.on('exit', (code) => reject(new Error(`the web server exited with ${code}`)));
  });
}

before(async () => {
  address = await startHost();
  const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  browser = await chromium.launch({ executablePath: env('NATAL_CHROMIUM'), args });
});

after(async () => {
  await browser?.close();
  if (host && host.exitCode === null) {
    const stopped = new Promise((resolve) => host.on('exit', resolve));
    host.kill('SIGTERM');
    await stopped;
  }
  rmSync(folder, { recursive: true, force: true });
});

// A page that records its alerts and accepts them.
async function newPage(context) {
  const page = await context.newPage();
  page.alerts = [];
  page.on('dialog', async (dialog) => { page.alerts.push(dialog.message()); await dialog.accept(); });
  return page;
}

// Runs an action that posts the page and waits for the new copy.
async function posting(page, action) {
  await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), action()]);
}

// Waits until the page has shown this many alerts.
async function alertsShown(page, count) {
  for (const deadline = Date.now() + 10000; page.alerts.length < count && Date.now() < deadline;)
    await new Promise((resolve) => setTimeout(resolve, 20));
  return page.alerts.length;
}

async function box(page, id) {
  const found = await page.locator(`#${id}`).boundingBox();
  return found && { x: Math.round(found.x), y: Math.round(found.y) };
}

async function optionLabel(page, id, prefix) {
  const labels = await page.locator(`#${id} option`).allTextContents();
  return labels.find((label) => label.startsWith(prefix));
}

async function pictureWidth(page) {
  await page.waitForFunction(() => document.querySelector('#IWImageFile1')?.complete);
  return page.locator('#IWImageFile1').evaluate((img) => img.naturalWidth);
}

test('the page in a browser: defaults, a place, Calculate!, a step, print layout, an alert, the resync warning', async () => {
  const context = await browser.newContext({ viewport: { width: 760, height: 1500 } });
  const page = await newPage(context);
  await page.goto(address);

  // Defaults.
  const now = new Date();
  assert.equal(await page.inputValue('#IWEdit4'), String(now.getFullYear()));
  assert.equal(await page.locator('#IWComboBox5 option:checked').textContent(), '600 x 600');
  assert.equal(await page.locator('#IWComboBox17 option:checked').textContent(), 'green');
  assert.equal(await page.locator('#IWComboBox2 option:checked').textContent(), '-- No Selection --');
  assert.equal(await page.inputValue('#IWEdit1'), '40.43');
  for (const hidden of ['IWImageFile1', 'IWButton2', 'IWButton3', 'IWComboBox9', 'IWRectangle1', 'IWGrid1', 'IWEdit5'])
    assert.equal(await page.locator(`#${hidden}`).count(), 0, `${hidden} is hidden`);
  assert.deepEqual(await box(page, 'IWButton1'), await page.evaluate(() => {
    const form = document.querySelector('#IWButton1').offsetParent.getBoundingClientRect();
    return { x: Math.round(form.x) + 390, y: Math.round(form.y) + 121 };
  }));
  await page.screenshot({ path: path.join(artifacts, 'defaults.png'), fullPage: true });

  // The birth date, then a place through the three lists: the town's zone is
  // the one in force at noon of that date.
  await page.fill('#IWEdit4', '2006');
  await page.selectOption('#IWComboBox1', { label: 'Jul' });
  await page.fill('#IWEdit2', '14');
  await page.fill('#IWEdit3', '10:15');
  await page.selectOption('#IWComboBox8', { label: 'PM' });
  await posting(page, () => page.selectOption('#IWComboBox2', { label: 'France' }));
  await posting(page, () => page.selectOption('#IWComboBox3', { label: 'Ile-de-France' }));
  const paris = await optionLabel(page, 'IWComboBox4', 'Paris ');
  assert.ok(paris, 'Paris is in the town list');
  await posting(page, () => page.selectOption('#IWComboBox4', { label: paris }));
  assert.equal(await page.inputValue('#IWEdit1'), '48.5100');
  assert.equal(await page.inputValue('#IWEdit6'), '2.2100');
  assert.equal(await page.locator('#IWComboBox13 option:checked').textContent(), 'E');
  assert.equal(await page.inputValue('#IWEdit7'), '2.0000', 'summer time in July 2006');
  assert.equal(await page.inputValue('#IWEdit2'), '14', 'typed fields travel with every post');

  // Calculate!
  await posting(page, () => page.click('#IWButton1'));
  assert.equal(await pictureWidth(page), 600);
  assert.equal(await page.locator('#IWImageFile1').evaluate((img) => img.naturalHeight), 600);
  assert.equal(await page.textContent('#IWRectangle1'), 'Jul. 14, 2006 10:15 PM');
  const positions = await page.locator('#IWGrid1 tr').count();
  assert.equal(positions, 1 + 11 + 12);
  assert.match(await page.locator('#IWGrid1 tr').nth(1).textContent(), /^Sun\s+22Canc\d\d\s+00deg57m/);
  assert.equal(await page.locator('#IWGrid2 tr').first().textContent(), 'Aspects');
  const picture = await box(page, 'IWImageFile1');
  const table = await box(page, 'IWGrid1');
  assert.equal(table.y - picture.y, 600 + 5, 'the table is 5 pixels below the picture');
  await page.screenshot({ path: path.join(artifacts, 'calculated.png'), fullPage: true });

  // A step.
  await page.selectOption('#IWComboBox9', { label: 'Step=1 d' });
  await posting(page, () => page.click('#IWButton2'));
  assert.equal(await page.textContent('#IWRectangle1'), 'Jul. 15, 2006 10:15 PM');
  assert.match(await page.getAttribute('#IWImageFile1', 'src'), /_nat_ch_\d+_[0-9a-f]{32}\.jpg$/);
  assert.equal(await pictureWidth(page), 600);
  await page.screenshot({ path: path.join(artifacts, 'stepped.png'), fullPage: true });

  // The print layout moves everything by 170 pixels, and back.
  const moving = ['IWImageFile1', 'IWRectangle1', 'IWButton2', 'IWComboBox9', 'IWCheckBox1', 'IWGrid1', 'IWGrid2'];
  const screen = {};
  for (const id of moving) screen[id] = await box(page, id);
  await posting(page, () => page.check('#IWCheckBox1_input'));
  for (const id of moving) assert.deepEqual(await box(page, id), { x: screen[id].x, y: screen[id].y - 170 }, id);
  for (const gone of ['IWButton1', 'IWEdit1', 'IWComboBox2', 'IWLabel3']) assert.equal(await page.locator(`#${gone}`).count(), 0);
  for (const shown of ['IWEdit5', 'IWRectangle2', 'IWURL1']) assert.equal(await page.locator(`#${shown}`).count(), 1);
  assert.match(await page.textContent('#IWRectangle2'), /GeoNames/);
  await page.screenshot({ path: path.join(artifacts, 'print.png'), fullPage: true });
  await posting(page, () => page.uncheck('#IWCheckBox1_input'));
  for (const id of moving) assert.deepEqual(await box(page, id), screen[id], id);
  assert.equal(await page.locator('#IWButton1').count(), 1);

  // An alert: the picture folder is gone when a step saves its picture.
  rmSync(pictures, { recursive: true, force: true });
  await posting(page, () => page.click('#IWButton2'));
  assert.equal(await alertsShown(page, 1), 1, 'one alert');
  assert.match(page.alerts[0], /nat_ch_\d+_[0-9a-f]{32}\.jpg/);
  assert.doesNotMatch(page.alerts[0], new RegExp(folder.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')));
  mkdirSync(pictures);
  await posting(page, () => page.click('#IWButton2'));
  assert.equal(await pictureWidth(page), 600, 'the page works after the alert');

  // The resync warning: a second tab of the same session posts first.
  const second = await newPage(context);
  await second.goto(page.url());
  const shownInFirst = await page.textContent('#IWRectangle1');
  await posting(second, () => second.click('#IWButton3'));
  const afterSecond = await second.textContent('#IWRectangle1');
  assert.notEqual(afterSecond, shownInFirst);
  await posting(page, () => page.click('#IWButton2'));
  assert.equal(await alertsShown(page, 2), 2);
  assert.match(page.alerts[1], /out of date/);
  assert.equal(await page.textContent('#IWRectangle1'), afterSecond, 'the stale step was not applied');
  await page.screenshot({ path: path.join(artifacts, 'resync.png'), fullPage: true });
  await context.close();
});

// The elements that take part in the form, with their ids, roles and
// accessible names as Chromium's accessibility tree gives them.
async function accessibleControls(page) {
  const cdp = await page.context().newCDPSession(page);
  const { root } = await cdp.send('DOM.getDocument', { depth: -1 });
  const { nodeIds } = await cdp.send('DOM.querySelectorAll', {
    nodeId: root.nodeId,
    selector: '#IWForm input:not([type=hidden]), #IWForm select, #IWForm button:not([hidden]), #IWForm img',
  });
  const controls = [];
  for (const nodeId of nodeIds) {
    const { attributes } = await cdp.send('DOM.getAttributes', { nodeId });
    const id = attributes[attributes.indexOf('id') + 1];
    const { nodes } = await cdp.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
    controls.push({ id, role: nodes[0].role?.value, name: nodes[0].name?.value ?? '' });
  }
  await cdp.detach();
  return controls;
}

// A page with a chart of New York, 1946-06-14 10:54 AM, typed.
async function calculatedPage(context) {
  const page = await newPage(context);
  await page.goto(address);
  await page.fill('#IWEdit4', '1946');
  await page.selectOption('#IWComboBox1', { label: 'June' });
  await page.fill('#IWEdit2', '14');
  await page.fill('#IWEdit3', '10:54');
  await page.selectOption('#IWComboBox8', { label: 'AM' });
  await page.fill('#IWEdit1', '40.42');
  await page.fill('#IWEdit6', '74.00');
  await page.fill('#IWEdit7', '4');
  await posting(page, () => page.click('#IWButton1'));
  assert.equal(await page.textContent('#IWRectangle1'), 'Jun. 14, 1946 10:54 AM');
  return page;
}

test('keyboard: the region list posts on Enter or on leaving it, not on every arrow key; Enter keeps the focus on it', async () => {
  const context = await browser.newContext({ viewport: { width: 760, height: 1000 } });
  const page = await newPage(context);
  await page.goto(address);
  let posts = 0;
  page.on('request', (request) => { if (request.method() === 'POST') posts += 1; });
  const regions = await page.locator('#IWComboBox2 option').allTextContents();
  assert.equal(regions[0], '-- No Selection --');

  // Each copy of the page counts the posts it starts, at once.
  await page.evaluate(() => {
    window.started = 0;
    const submit = HTMLFormElement.prototype.submit;
    HTMLFormElement.prototype.submit = function () { window.started += 1; return submit.call(this); };
  });
  await page.focus('#IWComboBox2');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  assert.equal(await page.evaluate(() => document.getElementById('IWComboBox2').selectedOptions[0].text), regions[2]);
  assert.equal(await page.evaluate(() => window.started), 0, 'no post while the visitor moves through the list');
  await posting(page, () => page.keyboard.press('Enter'));
  assert.equal(posts, 1, 'one post for the choice');
  assert.equal(await page.locator('#IWComboBox2 option:checked').textContent(), regions[2], 'the second region');
  assert.ok((await page.locator('#IWComboBox3 option').count()) > 1, 'its countries are listed');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'IWComboBox2', 'the focus is back on the list');

  // Enter on an unchanged list opens it; Arrow Down and Enter there choose and post.
  await page.keyboard.press('Enter');
  await page.keyboard.press('ArrowDown');
  assert.equal(posts, 1);
  await posting(page, () => page.keyboard.press('Enter'));
  assert.equal(posts, 2);
  assert.equal(await page.locator('#IWComboBox2 option:checked').textContent(), regions[3], 'the third region');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'IWComboBox2');

  // Leaving a changed list posts it.
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'IWComboBox3');
  assert.equal(posts, 2);
  await page.keyboard.press('ArrowDown');
  await posting(page, () => page.keyboard.press('Tab'));
  assert.equal(posts, 3);
  assert.equal(await page.locator('#IWComboBox3 option:checked').textContent(),
    (await page.locator('#IWComboBox3 option').allTextContents())[0]);
  assert.ok((await page.locator('#IWComboBox4 option').count()) > 1, 'its towns are listed');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'IWComboBox4', 'the focus went on with Tab');
  await context.close();
});

test('keyboard: Tab out of a list takes the choice and goes on to the next control, Shift+Tab to the one before', async () => {
  const context = await browser.newContext({ viewport: { width: 760, height: 1000 } });
  const page = await newPage(context);
  await page.goto(address);
  const active = () => page.evaluate(() => document.activeElement.id);
  // A region and a country chosen with the keyboard, each left with Tab.
  const regions = await page.locator('#IWComboBox2 option').allTextContents();
  const states = regions.indexOf('United States');
  assert.ok(states > 0, 'the region is listed');
  await page.focus('#IWComboBox2');
  for (let i = 0; i < states; ++i) await page.keyboard.press('ArrowDown');
  await posting(page, () => page.keyboard.press('Tab'));
  assert.equal(await page.locator('#IWComboBox2 option:checked').textContent(), 'United States');
  assert.equal(await active(), 'IWComboBox3');
  const countries = await page.locator('#IWComboBox3 option').allTextContents();
  for (let i = 0; i < countries.indexOf('New York'); ++i) await page.keyboard.press('ArrowDown');
  await posting(page, () => page.keyboard.press('Tab'));
  assert.equal(await page.locator('#IWComboBox3 option:checked').textContent(), 'New York');
  assert.equal(await active(), 'IWComboBox4');
  // The town, left with Tab: its place is written and the focus is on Latitude.
  const towns = await page.locator('#IWComboBox4 option').allTextContents();
  const city = towns.findIndex((town) => town.startsWith('New York City '));
  assert.ok(city > 0, 'the town is listed');
  for (let i = 0; i < city; ++i) await page.keyboard.press('ArrowDown');
  await posting(page, () => page.keyboard.press('Tab'));
  assert.match(await page.locator('#IWComboBox4 option:checked').textContent(), /^New York City /);
  assert.equal(await page.inputValue('#IWEdit1'), '40.4300', "the town's latitude");
  assert.equal(await active(), 'IWEdit1', 'one Tab reached Latitude');
  await page.keyboard.press('Tab');
  assert.equal(await active(), 'IWComboBox12', 'and the next Tab goes on from there');
  // Shift+Tab out of a changed list goes back to the control before it.
  await page.focus('#IWComboBox3');
  await page.keyboard.press('ArrowUp');
  await posting(page, () => page.keyboard.press('Shift+Tab'));
  assert.equal(await active(), 'IWComboBox2');
  assert.equal(page.alerts.length, 0);
  await context.close();
});

test('keyboard: the tab order is the visual order, row by row from the left', async () => {
  const context = await browser.newContext({ viewport: { width: 760, height: 1500 } });
  const page = await calculatedPage(context);
  const focusable = await page.evaluate(() => [...document.querySelectorAll('#IWForm input:not([type=hidden]), #IWForm select, #IWForm button:not([hidden]), #IWForm a')]
    .map((el) => { const r = el.getBoundingClientRect(); return { id: el.id, x: r.x, y: r.y }; }));
  // Rows: controls whose tops lie within 12 pixels of the row's first top.
  focusable.sort((a, b) => a.y - b.y);
  const rows = [];
  for (const control of focusable) {
    const row = rows.find((r) => Math.abs(r[0].y - control.y) <= 12);
    if (row) row.push(control); else rows.push([control]);
  }
  const visual = rows.flatMap((row) => row.sort((a, b) => a.x - b.x).map((control) => control.id));
  await page.focus(`#${visual[0]}`);
  const tabbed = [visual[0]];
  while (tabbed.length < visual.length) {
    await page.keyboard.press('Tab');
    tabbed.push(await page.evaluate(() => document.activeElement.id));
  }
  assert.deepEqual(tabbed, visual);
  assert.equal(tabbed[0], 'IWEdit4', 'the year comes first');
  await context.close();
});

test('screen reader: every control has a name from its label, the picture the date line and place', async () => {
  const context = await browser.newContext({ viewport: { width: 760, height: 1500 } });
  const page = await calculatedPage(context);
  const screen = await accessibleControls(page);
  const count = (role) => screen.filter((control) => control.role === role).length;
  assert.equal(count('textbox'), 6);
  assert.equal(count('combobox'), 18);
  assert.equal(count('button'), 3);
  assert.equal(count('checkbox'), 1);
  for (const control of screen) assert.notEqual(control.name.trim(), '', `${control.id} (${control.role}) has a name`);
  const named = Object.fromEntries(screen.map((control) => [control.id, control.name]));
  assert.equal(named.IWEdit4, 'Year');
  assert.equal(named.IWComboBox1, 'Month');
  assert.equal(named.IWEdit2, 'Day');
  assert.equal(named.IWEdit3, 'Time (HH:MM)');
  assert.equal(named.IWComboBox2, 'Region');
  assert.equal(named.IWComboBox4, 'Town');
  assert.equal(named.IWEdit7, 'Time Zone');
  assert.equal(named.IWComboBox16, 'Wheel');
  assert.equal(named.IWCheckBox1_input, 'to Print');
  assert.equal(named.IWImageFile1, 'Jun. 14, 1946 10:54 AM, 40°42\'00"N 74°00\'00"W');

  await posting(page, () => page.check('#IWCheckBox1_input'));
  const print = await accessibleControls(page);
  assert.deepEqual(print.map((control) => control.id).sort(),
    ['IWButton2', 'IWButton3', 'IWCheckBox1_input', 'IWComboBox9', 'IWEdit5', 'IWImageFile1']);
  for (const control of print) assert.notEqual(control.name.trim(), '', `${control.id} has a name`);
  await context.close();
});

test('print: the browser prints the chart, date line, tables, name, credit and link, and no buttons, lists or check box', async () => {
  const context = await browser.newContext({ viewport: { width: 760, height: 1500 } });
  const page = await calculatedPage(context);
  const controls = '#IWForm select, #IWForm button:not([hidden]), #IWForm input[type=checkbox], #IWCheckBox1';
  await page.emulateMedia({ media: 'print' });
  for (const control of await page.locator(controls).all())
    assert.equal(await control.isVisible(), false, `${await control.getAttribute('id')} is not printed`);
  await page.emulateMedia({ media: 'screen' });
  await posting(page, () => page.check('#IWCheckBox1_input'));
  await page.emulateMedia({ media: 'print' });
  assert.ok((await page.locator(controls).count()) >= 4, 'the step controls and the check box are on the page');
  for (const control of await page.locator(controls).all())
    assert.equal(await control.isVisible(), false, `${await control.getAttribute('id')} is not printed`);
  for (const shown of ['IWImageFile1', 'IWRectangle1', 'IWGrid1', 'IWGrid2', 'IWEdit5', 'IWRectangle2', 'IWURL1'])
    assert.equal(await page.locator(`#${shown}`).isVisible(), true, `${shown} is printed`);
  await page.screenshot({ path: path.join(artifacts, 'printed.png'), fullPage: true });
  await page.pdf({ path: path.join(artifacts, 'printed.pdf') });
  await context.close();
});

test('a form too large for the server is not posted: an alert, and the page stays', async () => {
  const context = await browser.newContext({ viewport: { width: 760, height: 1000 } });
  const page = await newPage(context);
  await page.goto(address);
  let posts = 0;
  page.on('request', (request) => { if (request.method() === 'POST') posts += 1; });
  assert.ok(Number(await page.getAttribute('#IWEdit3', 'maxlength')) > 0, 'text fields have a length');
  const url = page.url();
  // Script can put more into a field than its length allows.
  await page.locator('#IWEdit3').evaluate((edit) => { edit.value = 'x'.repeat(20000); });
  await page.click('#IWButton1');
  assert.equal(await alertsShown(page, 1), 1);
  assert.equal(page.alerts[0], 'The form was too large');
  await page.selectOption('#IWComboBox2', { index: 1 });
  assert.equal(await alertsShown(page, 2), 2);
  assert.equal(page.alerts[1], 'The form was too large');
  assert.equal(posts, 0);
  assert.equal(page.url(), url);
  assert.equal((await page.inputValue('#IWEdit3')).length, 20000, 'the page and its fields stay');

  await page.fill('#IWEdit3', '10:54');
  await posting(page, () => page.click('#IWButton1'));
  assert.equal(posts, 1, 'the page posts again once the form fits');
  assert.equal(await page.locator('#IWImageFile1').count(), 1);
  await context.close();
});
