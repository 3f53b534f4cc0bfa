// SPDX-FileCopyrightText: 2026 The Velmoric developers
// SPDX-License-Identifier: MIT
// Carries the window's events to the rules, a WebAssembly module, and puts on the page what
// they decide. It runs as the page's head is read, so that the module is asked for at once.
'use strict';

(() => {
    const moduleName = document.currentScript.dataset.module;
    const noWebAssembly = typeof WebAssembly !== 'object'
        || typeof WebAssembly.instantiate !== 'function';

    // The module asks only to be told when its memory grows, which changes nothing here: the
    // script takes the memory's buffer anew each time it reads or writes.
    const imports = { env: { emscripten_notify_memory_growth() {} } };

    const rules = (async () => {
        if (noWebAssembly)
            throw new Error('no WebAssembly');
        const response = await fetch(moduleName);
        if (!response.ok)
            throw new Error(`the server answered ${response.status} for the calculator's code`);
        const { instance } = typeof WebAssembly.instantiateStreaming === 'function'
            && response.headers.get('Content-Type')?.startsWith('application/wasm')
            ? await WebAssembly.instantiateStreaming(response, imports)
            : await WebAssembly.instantiate(await response.arrayBuffer(), imports);
        const { memory, malloc, free, vfe_choose: choose, vfe_click: click } = instance.exports;
        // Its C library's constructors.
        instance.exports._initialize();
        const encoder = new TextEncoder();
        const decoder = new TextDecoder();
        const read = at => {
            const bytes = new Uint8Array(memory.buffer, at);
            return decoder.decode(bytes.subarray(0, bytes.indexOf(0)));
        };
        const copy = text => {
            const bytes = encoder.encode(text);
            const at = malloc(bytes.length + 1);
            if (!at)
                throw new Error('the text is too long for the calculator\'s memory');
            new Uint8Array(memory.buffer, at, bytes.length).set(bytes);
            return [at, bytes.length];
        };
        return {
            choose: option => read(choose(option)),
            click: (option, gama, input) => {
                const texts = [copy(gama), copy(input)];
                try {
                    return read(click(option, ...texts[0], ...texts[1]));
                } finally {
                    texts.forEach(([at]) => free(at));
                }
            },
        };
    })();

    document.addEventListener('DOMContentLoaded', () => {
        const byId = id => document.getElementById(id);
        // In the order of the rules' controls.
        const controls = ['Label_M', 'Label_PoP', 'Label_ToT', 'Label_RoR', 'Text_M', 'Text_PoP',
            'Text_ToT', 'Text_RoR', 'Command1'].map(byId);
        const [command] = controls.slice(-1);
        // The box of each option, by its number.
        const inputs = [null, ...controls.slice(4, 7)];
        const gama = byId('Text_gama');
        const status = byId('status');
        const fail = text => {
            status.textContent = text;
        };
        const failed = error => fail(
            `The calculator could not start: ${error.message}. Reloading the page may help.`);

        // The message box: modal, one message at a time, and the focus back where it was.
        const message = byId('message');
        const pending = [];
        let returnTo = null;
        const next = () => {
            returnTo ??= document.activeElement;
            byId('message-text').textContent = pending.shift();
            message.showModal();
            byId('message-ok').focus();
        };
        const say = text => {
            pending.push(text);
            if (!message.open)
                next();
        };
        byId('message-ok').addEventListener('click', () => message.close());
        // Enter closes it wherever its focus is, as Escape does; taken as it goes down, as
        // every engine's button does not take it.
        message.addEventListener('keydown', event => {
            if (event.key === 'Enter') {
                event.preventDefault();
                message.close();
            }
        });
        message.addEventListener('close', () => {
            if (pending.length) {
                next();
                return;
            }
            const back = returnTo;
            returnTo = null;
            back?.focus();
        });

        const apply = changes => {
            for (const line of changes.split('\n').filter(Boolean)) {
                const control = controls[line.charCodeAt(1) - 48];
                const value = line.slice(2);
                switch (line[0]) {
                case 'S':
                case 'H':
                    control.hidden = line[0] === 'H';
                    break;
                case 'T':
                    if (control === command) {
                        control.textContent = value;
                    } else {
                        control.value = value;
                        // The leading digits matter most.
                        control.scrollLeft = 0;
                    }
                    break;
                case 'B':
                    control.style.backgroundColor = value;
                    control.style.color = '#000';
                    break;
                case 'M':
                    say(value);
                    break;
                }
            }
        };

        // Each event is answered in its order, once the module is ready: one that comes before
        // is answered as soon as it is, not lost.
        let queue = Promise.resolve();
        const answer = work => {
            queue = queue.then(() => rules).then(work).catch(failed);
        };

        for (const option of document.querySelectorAll('input[name="option"]')) {
            option.addEventListener('change', () => {
                if (option.checked)
                    answer(module => apply(module.choose(Number(option.value))));
            });
        }
        command.addEventListener('click', () => {
            const chosen = document.querySelector('input[name="option"]:checked');
            const option = chosen ? Number(chosen.value) : 0;
            const texts = [gama.value, option ? inputs[option].value : ''];
            answer(module => apply(module.click(option, ...texts)));
        });
        // Enter in a box is a press of the button. Taken as it goes down, so that the message
        // box that it may open does not take it too.
        for (const box of document.querySelectorAll('.box')) {
            box.addEventListener('keydown', event => {
                if (event.key === 'Enter' && !event.isComposing) {
                    event.preventDefault();
                    command.click();
                }
            });
        }

        // About: one window, which another choice brings forward; it blocks nothing.
        const about = byId('Form_About');
        const close = about.querySelector('.close');
        byId('Mn_About').addEventListener('click', () => {
            if (!about.open)
                about.show();
            close.focus();
            about.scrollIntoView({ block: 'nearest' });
        });
        close.addEventListener('click', () => about.close());
        about.addEventListener('keydown', event => {
            if (event.key === 'Escape')
                about.close();
        });
        about.addEventListener('close', () => byId('Mn_About').focus());

        // The focus starts in the rho o over rho box, after its text, as on the desktop.
        const first = byId('Text_RoR');
        first.focus();
        first.setSelectionRange(first.value.length, first.value.length);

        if (noWebAssembly) {
            fail('This calculator needs a browser that runs WebAssembly, as every current Chrome, '
                + 'Edge, Firefox and Safari does. This browser does not, or it has been turned off.');
            return;
        }
        rules.then(() => {
            performance.mark('ready');
            document.documentElement.dataset.ready = '';
            // The offline copy, once the calculator answers, so that keeping it takes nothing
            // from the first visit. The page works without it, as it must where service
            // workers are off.
            navigator.serviceWorker?.register('sw.js').catch(() => {});
        }, failed);
    });
})();
