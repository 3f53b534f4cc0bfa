// SPDX-FileCopyrightText: 2026 The Velmoric developers
// SPDX-License-Identifier: MIT
// Carries the window's events to the rules, a WebAssembly module at the end of the page, and
// puts on the page what they decide. It runs as the page's head is read, so that it takes
// every event, even one that comes before the rest of the page and the module are in.
'use strict';

(() => {
    const byId = id => document.getElementById(id);
    const noWebAssembly = typeof WebAssembly !== 'object'
        || typeof WebAssembly.instantiate !== 'function';
    const fail = text => {
        byId('status').textContent = text;
    };
    const failed = error => fail(
        `The calculator could not start: ${error.message}. Reloading the page may help.`);
    const loaded = new Promise(resolve => document.addEventListener('DOMContentLoaded', resolve));

    // The module comes in the page itself, as base64: on a slow network a request of its own
    // would cost the round trip that the page's first answer waits for.
    const rules = (async () => {
        await loaded;
        if (noWebAssembly)
            throw new Error('this browser runs no WebAssembly');
        const text = atob(byId('module').textContent);
        const bytes = new Uint8Array(text.length);
        for (let i = 0; i < text.length; i++)
            bytes[i] = text.charCodeAt(i);
        // It asks only to be told when its memory grows, which changes nothing here: the
        // memory's buffer is taken anew at each read and write.
        const { instance } = await WebAssembly.instantiate(bytes,
            { env: { emscripten_notify_memory_growth() {} } });
        const { memory, malloc, free, vfe_choose: choose, vfe_click: click } = instance.exports;
        // Its C library's constructors.
        instance.exports._initialize();
        const encoder = new TextEncoder();
        const decoder = new TextDecoder();
        const read = at => {
            const all = new Uint8Array(memory.buffer, at);
            return decoder.decode(all.subarray(0, all.indexOf(0)));
        };
        const copy = value => {
            const encoded = encoder.encode(value);
            const at = malloc(encoded.length + 1);
            if (!at)
                throw new Error('the text is too long for the calculator\'s memory');
            new Uint8Array(memory.buffer, at, encoded.length).set(encoded);
            return [at, encoded.length];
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

    // The message box: modal, one message at a time, and the focus back where it was.
    const pending = [];
    let returnTo = null;
    const next = () => {
        returnTo ??= document.activeElement;
        byId('message-text').textContent = pending.shift();
        byId('message').showModal();
        byId('message-ok').focus();
    };
    const say = text => {
        pending.push(text);
        if (!byId('message').open)
            next();
    };

    // The controls of the rules, in their order.
    const controls = ['Label_M', 'Label_PoP', 'Label_ToT', 'Label_RoR', 'Text_M', 'Text_PoP',
        'Text_ToT', 'Text_RoR', 'Command1'];
    const apply = changes => {
        for (const line of changes.split('\n').filter(Boolean)) {
            const control = byId(controls[line.charCodeAt(1) - 48]);
            const value = line.slice(2);
            switch (line[0]) {
            case 'S':
            case 'H':
                control.hidden = line[0] === 'H';
                break;
            case 'T':
                if (control.tagName === 'BUTTON') {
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
    const press = () => {
        const chosen = document.querySelector('input[name="option"]:checked');
        const option = chosen ? Number(chosen.value) : 0;
        const texts = [byId('Text_gama').value, option ? byId(controls[option + 3]).value : ''];
        answer(module => apply(module.click(option, ...texts)));
    };

    // The events, taken by the document from the start, before the controls are all read.
    document.addEventListener('change', event => {
        const option = event.target;
        if (option.name === 'option' && option.checked)
            answer(module => apply(module.choose(Number(option.value))));
    });
    document.addEventListener('click', event => {
        const target = event.target.closest?.('button');
        if (target?.id === 'Command1') {
            press();
        } else if (target?.id === 'message-ok') {
            byId('message').close();
        } else if (target?.id === 'Mn_About') {
            // One About window, which another choice brings forward; it blocks nothing.
            const about = byId('Form_About');
            if (!about.open)
                about.show();
            about.querySelector('.close').focus();
            about.scrollIntoView({ block: 'nearest' });
        } else if (target?.closest('#Form_About')) {
            byId('Form_About').close();
        }
    });
    document.addEventListener('keydown', event => {
        if (event.isComposing)
            return;
        const inMessage = event.target.closest?.('#message');
        // Enter in a box is a press of the button, and Enter closes the message box wherever
        // its focus is, as Escape does: taken as the key goes down, so that the message box
        // that the press may open does not take it too.
        if (event.key === 'Enter' && (inMessage || event.target.matches?.('.box'))) {
            event.preventDefault();
            if (inMessage)
                byId('message').close();
            else
                press();
        } else if (event.key === 'Escape' && event.target.closest?.('#Form_About')) {
            byId('Form_About').close();
        }
    });
    document.addEventListener('close', event => {
        if (event.target.id === 'Form_About') {
            byId('Mn_About').focus();
        } else if (event.target.id === 'message') {
            if (pending.length) {
                next();
                return;
            }
            const back = returnTo;
            returnTo = null;
            back?.focus();
        }
    }, true);

    loaded.then(() => {
        // The focus starts in the rho o over rho box, after its text, as on the desktop.
        const first = byId('Text_RoR');
        if (document.activeElement === document.body || document.activeElement === first) {
            first.focus();
            first.setSelectionRange(first.value.length, first.value.length);
        }
        if (noWebAssembly) {
            fail('This calculator needs a browser that runs WebAssembly, as every current Chrome, '
                + 'Edge, Firefox and Safari does. This browser does not, or it has been turned off.');
        }
    });
    rules.then(() => {
        performance.mark('ready');
        document.documentElement.dataset.ready = '';
        // The offline copy, once the calculator answers, so that keeping it takes nothing
        // from the first visit. The page works without it, as it must where service workers
        // are off.
        navigator.serviceWorker?.register('sw.js').catch(() => {});
    }, error => {
        if (!noWebAssembly)
            failed(error);
    });
})();
